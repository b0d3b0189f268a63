// Trabolin: the application title, the three windows, the message loop.
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>
#include "BenutzerFrm/Field/EditorField.h"
#include "BenutzerFrm/TBenutzerF.h"

#include "Code/Field/GameState.h"
#include "Funky/Funky.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/TMainF.h"
#include "Platform/Qt/GuardedApplication.h"
#include "Platform/Qt/QtPlatform.h"
#include "Platform/Qt/ScreenOpening.h"

int main(int argc, char** argv) {
    // One application on the accessibility desktop: a platform theme that
    // Qt loads by itself (GTK's, once qt6-gtk-platformtheme is installed on
    // GNOME) brings GTK, and GTK starts its own accessibility bridge, which
    // shows a second, empty "Trabolin" beside the game; a screen reader or
    // a test that finds the game by its name may take that one. Qt's own
    // bridge serves the game's windows. GTK leaves its bridge off when
    // NO_AT_BRIDGE is 1 while it starts, which is while the application
    // object loads the theme. Only when the player has not set it, and only
    // for that moment: the programs the game opens (the description's
    // viewer) keep their own bridge.
    const bool oneBridge = !qEnvironmentVariableIsSet("NO_AT_BRIDGE");
    if (oneBridge) qputenv("NO_AT_BRIDGE", "1");
    // Without a screen: one German line and status 1.
    ScreenOpening opening;
    GuardedApplication app(argc, argv);
    if (oneBridge) qunsetenv("NO_AT_BRIDGE");
    opening.Done();
    // Qt's own texts (file dialogs, edit menus) in German, like the game's.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QtPlatform qtPlatform;
    Platform platform = qtPlatform.AsPlatform();
    app.SetErrorBox(&platform.messages);

    Funky funky(platform);
    GameState state;
    EditorField editorField;

    // The main window first: its creation resolves the folders the other
    // windows read.
    TMainF mainF(state, funky);
    TBenutzerF benutzerF(editorField, mainF.Game());
    mainF.SetEditor(&benutzerF);
    QObject::connect(&mainF, &TMainF::zoomChanged, &benutzerF, &TBenutzerF::SetZoom);
    TInfoF infoF(funky, &mainF);
    mainF.SetInformation(&infoF);

    mainF.show();
    return app.exec();
}

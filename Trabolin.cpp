// Trabolin: the application title, the three windows, the message loop.
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVersionNumber>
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
    // A screen reader started after the game (Orca turned on in a running
    // session, where the desktop's accessibility setting was off when the
    // game started) must still find it. Qt 6.4 reads that setting
    // (org.a11y.Status) once, at start-up, and never connects its bridge to
    // the accessibility bus later; Qt 6.8 follows the setting as it
    // changes. So with a Qt older than 6.8 the bridge is kept on from the
    // start. Without a screen reader that costs next to nothing: no D-Bus
    // message while idle or per move, the same start-up, memory and
    // wake-ups (tools/bench-late-reader.sh measures it). Only when the
    // player has not set it. The programs the game opens may keep it: for
    // a Qt program it only means that a late screen reader finds it too.
    const bool readsStatusOnce = QLibraryInfo::version() < QVersionNumber(6, 8);
    const char* const alwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
    if (readsStatusOnce && !qEnvironmentVariableIsSet(alwaysOn)) qputenv(alwaysOn, "1");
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

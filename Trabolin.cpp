// Trabolin: the application title, the three windows, the message loop.
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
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
    // Without a screen: one German line and status 1.
    ScreenOpening opening;
    GuardedApplication app(argc, argv);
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
    TInfoF infoF(funky, &mainF);
    mainF.SetInformation(&infoF);

    mainF.show();
    return app.exec();
}

#include "Platform/Qt/ScreenOpening.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler previousHandler = nullptr;

// The line the player reads, naming the DISPLAY the game was given.
QByteArray NoScreenLine() {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray which = display.isNull() ? QByteArray("DISPLAY ist nicht gesetzt")
                                              : "DISPLAY ist \u201E" + display + "\u201C";
    return "Trabolin: Es konnte kein Bildschirm geöffnet werden (" + which + ").\n";
}

void WhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Qt gives up on its platform here and would abort next.
        const QByteArray line = NoScreenLine();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Qt's own words about the platform it is trying to open.
    if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    } else {
        const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit() + '\n';
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    }
}

}  // namespace

ScreenOpening::ScreenOpening() { previousHandler = qInstallMessageHandler(WhileOpening); }

ScreenOpening::~ScreenOpening() { Done(); }

void ScreenOpening::Done() {
    if (done_) return;
    done_ = true;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

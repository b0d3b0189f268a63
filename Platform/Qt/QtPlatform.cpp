#include "Platform/Qt/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <chrono>

#include "Platform/Qt/SdlSound.h"
#include "Platform/Qt/WindowSystem.h"

namespace {

QString DisplayText(const std::string& text) {
    // Multi-line messages join their lines with CR LF.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), DisplayText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                    : QStringLiteral("MessageBox"));
    box.exec();
}

}  // namespace

QtPlatform::QtPlatform() : sound_(std::make_unique<SdlSound>()) {}
QtPlatform::~QtPlatform() = default;

Platform QtPlatform::AsPlatform() { return Platform{*this, *sound_, *this, *this, *this, *this}; }

void QtPlatform::ShowMessage(const std::string& text) { ShowBox(QMessageBox::NoIcon, text); }
void QtPlatform::ShowError(const std::string& text) { ShowBox(QMessageBox::Critical, text); }
void QtPlatform::Beep() { QApplication::beep(); }

std::int64_t QtPlatform::Milliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::uint64_t QtPlatform::Entropy() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

void QtPlatform::RunFor(std::int64_t milliseconds) {
    // A local loop ended by a timer: events run, and the thread sleeps
    // between them instead of spinning.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(milliseconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // Once the application is ending, no loop runs any more; the wait then
    // sleeps instead of coming straight back.
    if (loop.exec() != 0) Sleep(milliseconds);
}

void QtPlatform::Sleep(std::int64_t milliseconds) {
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

ScreenSize QtPlatform::Size() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return {screen->size().width(), screen->size().height()};
}

ScreenArea QtPlatform::AvailableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

bool QtPlatform::PlacesWindows() { return ProgramPlacesWindows(); }

OpenResult QtPlatform::Open(const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo::exists(file)) return OpenResult::NoDocument;
    // Qt reports a desktop without a program (or a launcher) for the
    // document; a program that starts and then fails is the desktop's to
    // report.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file)) ? OpenResult::Opened
                                                                : OpenResult::NoProgram;
}

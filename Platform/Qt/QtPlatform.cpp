#include "Platform/Qt/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>
#include <chrono>
#include <string>
#include <vector>

#include "Platform/Posix/PosixSaveFiles.h"
#include "Platform/Qt/QtSettingsStore.h"
#include "Platform/Qt/SdlSound.h"
#include "Platform/Qt/WindowSystem.h"
#include "Platform/Xdg/DefaultApplication.h"

namespace {

QString DisplayText(const std::string& text) {
    // Multi-line messages join their lines with CR LF.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// How a screen reader is given a message box's text as it is heard. Orca
// 43 with Qt 6.4 (Debian 12) reads the box by its labels, and a label by
// its accessible name where it has one. Orca 48 (Debian 13, Qt 6.8) reads
// a box by its accessible description where it has one, and else by its
// labels of three words or more: a label named "Gelöst !" goes unread. So
// there the box itself is described with what is heard. Which client
// listens Qt cannot tell the game; the running Qt is the fact at hand that
// tells the two apart (as for the board's squares), and the Orca test
// hears the box on both releases.
bool LabelNamesAreRead() {
    static const bool read = QLibraryInfo::version() < QVersionNumber(6, 8);
    return read;
}

void ShowBox(QMessageBox::Icon icon, const std::string& text, const std::string& heard) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const QString shown = DisplayText(text);
    QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), shown, QMessageBox::Ok, owner);
    box.setObjectName(icon == QMessageBox::Critical ? QStringLiteral("ErrorBox")
                                                    : QStringLiteral("MessageBox"));
    // The box itself is named by its caption; what is heard goes to the
    // label that shows the text, or to the box's description.
    if (heard != text && LabelNamesAreRead()) {
        for (QLabel* label : box.findChildren<QLabel*>())
            if (label->text() == shown) label->setAccessibleName(DisplayText(heard));
    } else if (heard != text) {
        box.setAccessibleDescription(DisplayText(heard));
    }
    box.exec();
    // The keys go back to the window the box came from, also where no window
    // manager hands them back.
    if (owner && owner->isVisible()) owner->activateWindow();
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Whether the desktop has a program for the file's type (from the shared
// MIME database, by name and content) or for a type it is a kind of.
bool HasProgramFor(const QString& file) {
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(file);
    if (!mime.isValid() || mime.isDefault()) return false;
    std::vector<std::string> types{mime.name().toStdString()};
    for (const QString& alias : mime.aliases()) types.push_back(alias.toStdString());
    for (const QString& parent : mime.allAncestors()) types.push_back(parent.toStdString());
    const auto variable = [](const char* name) { return qEnvironmentVariable(name).toStdString(); };
    XdgEnvironment environment;
    environment.home = QDir::homePath().toStdString();
    environment.configHome = variable("XDG_CONFIG_HOME");
    environment.configDirs = variable("XDG_CONFIG_DIRS");
    environment.dataHome = variable("XDG_DATA_HOME");
    environment.dataDirs = variable("XDG_DATA_DIRS");
    environment.currentDesktop = variable("XDG_CURRENT_DESKTOP");
    return DefaultApplication(XdgFoldersFrom(environment), types).has_value();
}
#endif

}  // namespace

QtPlatform::QtPlatform()
    : sound_(std::make_unique<SdlSound>()),
      saveFiles_(std::make_unique<PosixSaveFiles>()),
      settings_(std::make_unique<QtSettingsStore>()) {}
QtPlatform::~QtPlatform() = default;

Platform QtPlatform::AsPlatform() {
    return Platform{*this, *sound_, *this, *this, *this, *this, *saveFiles_, *settings_};
}

void QtPlatform::ShowMessage(const std::string& text, const std::string& heard) {
    ShowBox(QMessageBox::NoIcon, text, heard);
}
void QtPlatform::ShowError(const std::string& text) { ShowBox(QMessageBox::Critical, text, text); }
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
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A freedesktop.org desktop: the launcher would start, find no program
    // and write its complaints to the terminal; so the desktop is asked
    // first whether a program is set up for the document's type, and the
    // launcher's own output goes nowhere.
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty() || !HasProgramFor(file)) return OpenResult::NoProgram;
    QProcess process;
    process.setProgram(launcher);
    process.setArguments({file});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached() ? OpenResult::Opened : OpenResult::NoProgram;
#else
    // Qt reports a desktop without a program (or a launcher) for the
    // document; a program that starts and then fails is the desktop's to
    // report.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file)) ? OpenResult::Opened
                                                                : OpenResult::NoProgram;
#endif
}

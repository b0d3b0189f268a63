#include "Widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
constexpr char kNewsName[] = "Nachricht";

// The notification: named after the news, painting nothing, taking no
// input.
class News : public QWidget {
public:
    explicit News(QWidget* window) : QWidget(window) {
        setObjectName(QLatin1String(kNewsName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
        // Qt's factories are global, so the static installs this one just once, with the first
        // News. For other objects it gives null, and Qt goes on to its other factories.
        static const bool known = [] {
            QAccessible::installFactory([](const QString&, QObject* object) {
                auto* news = dynamic_cast<News*>(object);
                return news != nullptr ? static_cast<QAccessibleInterface*>(
                                             new QAccessibleWidget(news, QAccessible::Notification))
                                       : nullptr;
            });
            return true;
        }();
        (void)known;
    }
};

QWidget* WindowOf(QAccessibleInterface* source) {
    // A grid's cell need not be a widget, so the walk climbs to the nearest ancestor that is one.
    for (QAccessibleInterface* at = source; at != nullptr; at = at->parent()) {
        if (auto* widget = qobject_cast<QWidget*>(at->object())) return widget->window();
    }
    return nullptr;
}

// The window whose notification speaks news from `window`. A screen reader
// of this time (Orca 43) reads a notification with the names of the
// windows around it that it counts as context: a dialog's caption, its
// role and its loose lines, but not a main window's. So news from a dialog
// (the field editor: its caption the squares in view, its summary line)
// would come with all of that, on every square; it is spoken from the main
// window the dialog stands beside instead, in the same words.
QWidget* SpeakingWindow(QWidget* window) {
    if (window == nullptr || qobject_cast<QMainWindow*>(window) != nullptr) return window;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(top) != nullptr && top->isVisible()) return top;
    }
    return window;
}

// The notification a window speaks its news with; none until the window
// first had news.
QWidget* NewsOf(const QWidget* window) {
    return window != nullptr
               ? window->findChild<QWidget*>(QLatin1String(kNewsName), Qt::FindDirectChildrenOnly)
               : nullptr;
}
#endif

}  // namespace

void Announce(QAccessibleInterface* source, const QString& text) {
    if (source == nullptr || text.isEmpty() || !QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent news(source, text);
    news.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&news);
#else
    QWidget* window = SpeakingWindow(WindowOf(source));
    if (window == nullptr || !window->isVisible()) return;
    QWidget* news = NewsOf(window);
    if (news == nullptr) news = new News(window);
    // Hidden first, so that it shows anew even for the same words.
    news->hide();
    news->setAccessibleName(text);
    news->show();
#endif
}

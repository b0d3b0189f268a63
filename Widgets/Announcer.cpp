#include "Widgets/Announcer.h"

#include <QAccessible>
#include <QWidget>

namespace {

// The interface whose description is the news being told, and the news.
const QAccessibleInterface* telling = nullptr;
QString told;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
void TellDescription(QAccessibleInterface* source) {
    QAccessibleEvent changed(source, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}
#endif

}  // namespace

QString DescriptionWhileTold(const QAccessibleInterface* iface) {
    return iface != nullptr && iface == telling ? told : QString();
}

void Announce(QAccessibleInterface* source, const QString& text) {
    if (source == nullptr || text.isEmpty() || !QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent news(source, text);
    news.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&news);
#else
    if (auto* widget = qobject_cast<QWidget*>(source->object())) {
        // A widget's interface answers with the widget's description,
        // which tells each change itself.
        const QString own = widget->accessibleDescription();
        widget->setAccessibleDescription(text);
        widget->setAccessibleDescription(own);
        return;
    }
    telling = source;
    told = text;
    TellDescription(source);
    telling = nullptr;
    told.clear();
    TellDescription(source);
#endif
}

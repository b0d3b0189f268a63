#include "MainFrm/MenuBarStyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

MenuBarStyle::MenuBarStyle() = default;

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    // The menu line holds the keyboard focus exactly while the keyboard
    // walks it (Alt, or Escape out of an open menu); a mouse resting on an
    // item leaves it as the desktop draws it.
    if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() &&
        (option->state & State_Selected))
    {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem highlighted(*item);
            highlighted.state |= State_Sunken;
            QProxyStyle::drawControl(element, &highlighted, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

#pragma once
#include <QProxyStyle>

// The menu line's style: the desktop's own, except that Alt alone takes
// the keyboard to the menu line, and the item the keyboard stands on is
// drawn highlighted, as an open menu's title is. (Fusion highlights only
// the title of an open menu, so the keyboard's place would not show.)
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    MenuBarStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

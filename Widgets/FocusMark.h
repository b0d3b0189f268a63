#pragma once
// The mark of a control that has the keyboard's focus: a rectangle two
// pixels wide in the window's text colour, lined inside by a pixel of white
// (black where the text is light) that keeps it apart from dark lines and
// pictures beneath, drawn over whatever the style painted, so that a player
// who plays by the keyboard sees at a glance where the focus is, whatever
// the style's own focus looks like. A control that took the focus from a
// mouse click shows no mark.
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <utility>

class FocusMark {
public:
    static constexpr int kWidth = 2;
    static constexpr int kLining = 1;
    // How far inside a push button's edge the mark lies, clear of the
    // style's frame.
    static constexpr int kButtonInset = 2;

    // How the focus came. A click hides the mark and the keyboard or the
    // program shows it; when the window only gets the focus back (it is
    // activated again, a menu closed), the mark stays as it was.
    void FocusIn(Qt::FocusReason reason);

    bool Shown(const QWidget& widget) const { return widget.hasFocus() && byKeyboard_; }

    // Paints the mark along the inside of `box` while it is shown.
    void Paint(QPainter& painter, const QWidget& widget, const QRect& box) const;

private:
    bool byKeyboard_ = true;
};

// One of Qt's controls with the focus mark `inset` pixels inside its edge.
template <typename Control>
class FocusMarked : public Control {
public:
    template <typename... Arguments>
    explicit FocusMarked(int inset, Arguments&&... arguments)
        : Control(std::forward<Arguments>(arguments)...), inset_(inset) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        mark_.FocusIn(event->reason());
        Control::focusInEvent(event);
        this->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        Control::focusOutEvent(event);
        this->update();
    }
    void paintEvent(QPaintEvent* event) override {
        Control::paintEvent(event);
        QPainter painter(this);
        mark_.Paint(painter, *this, this->rect().adjusted(inset_, inset_, -inset_, -inset_));
    }

private:
    FocusMark mark_;
    int inset_;
};

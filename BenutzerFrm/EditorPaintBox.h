#pragma once
#include <QWidget>

#include "BenutzerFrm/Field/EditorField.h"

// The editor's paint box `Image1`: paints the squares of the editor field
// that a paint event asks for, straight from the field, and reports the
// pointer's moves and the mouse releases. It keeps no copy of the field.
class EditorPaintBox : public QWidget {
    Q_OBJECT
public:
    EditorPaintBox(const EditorField& field, QWidget* parent);

signals:
    void moved(int x, int y);
    void released(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const EditorField& field_;
};

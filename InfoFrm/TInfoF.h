#pragma once
#include <QDialog>

struct Funky;

// The information dialog: greets the player at start-up, shows the
// program's name and version, and is shown once more at the end.
class TInfoF : public QDialog {
    Q_OBJECT
public:
    TInfoF(Funky& funky, QWidget* parent = nullptr);

private:
    Funky& funky_;
};

#pragma once
// The small dialog "Einstellungen": how a move is spoken (the position
// with it, and how much is said) and whether each kind of outcome has a
// sound of its own. Each change is handed on at once; the dialog keeps no
// settings of its own.
#include <QDialog>
#include <functional>

#include "Code/Settings/Settings.h"

class QCheckBox;
class QComboBox;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `changed` hears every change, with the whole record as it now is.
    SettingsDialog(std::function<void(const Settings&)> changed, QWidget* parent);

    // Shows the settings as they are, before the dialog opens.
    void Show(const Settings& settings);

private:
    void Changed();

    std::function<void(const Settings&)> changed_;
    Settings settings_;
    QComboBox* position_ = nullptr;
    QComboBox* verbosity_ = nullptr;
    QCheckBox* sounds_ = nullptr;
    bool showing_ = false;
};

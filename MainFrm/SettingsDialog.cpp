/*
 * Builds two choice boxes, a check box and a close button, and reports each edit through one
 * callback. Show copies a settings record into the controls; Changed writes the controls back into
 * that copy and hands it on whole, so any field without a control keeps the value Show was given.
 */
#include "MainFrm/SettingsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A choice with its caption, which names it for a screen reader too.
QComboBox* Choice(QWidget* parent, QFormLayout* form, const char* name, const QString& caption,
                  const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    auto* label = new QLabel(caption, parent);
    // The buddy lets the caption's & key move the focus to the box.
    label->setBuddy(box);
    // The marks are for the eye only: "&Ausführlichkeit:" is named "Ausführlichkeit".
    box->setAccessibleName(QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    form->addRow(label, box);
    return box;
}

}  // namespace

SettingsDialog::SettingsDialog(std::function<void(const Settings&)> changed, QWidget* parent)
    : QDialog(parent), changed_(std::move(changed)) {
    setObjectName(QStringLiteral("SettingsF"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    column->addLayout(form);
    // In the order of PositionSpoken and Verbosity.
    position_ = Choice(
        this, form, "PositionBox", QStringLiteral("&Position bei jedem Schritt:"),
        {QStringLiteral("keine"), QStringLiteral("nach dem Feld"), QStringLiteral("vor dem Feld")});
    verbosity_ = Choice(this, form, "VerbosityBox", QStringLiteral("&Ausführlichkeit:"),
                        {QStringLiteral("kurz"), QStringLiteral("ausführlich")});
    sounds_ = new QCheckBox(QStringLiteral("&Töne für jedes Ergebnis"), this);
    sounds_->setObjectName(QStringLiteral("SoundsBox"));
    column->addWidget(sounds_);
    auto* close = new QPushButton(QStringLiteral("&Schließen"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setDefault(true);
    column->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Connected only after the items are in: filling an empty box selects its first item, which
    // would already report a change.
    connect(position_, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    connect(verbosity_, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
    connect(sounds_, &QCheckBox::toggled, this, [this] { Changed(); });
}

void SettingsDialog::Show(const Settings& settings) {
    // Setting a control emits its signal. Without this flag the first one set would run Changed
    // while the others still hold old values, and those would overwrite settings_ and be reported.
    showing_ = true;
    settings_ = settings;
    // The enumerator's number is the item's index, and Changed casts it back: index 2 is "vor dem
    // Feld".
    position_->setCurrentIndex(static_cast<int>(settings.position));
    verbosity_->setCurrentIndex(static_cast<int>(settings.verbosity));
    sounds_->setChecked(settings.outcomeSounds);
    showing_ = false;
}

void SettingsDialog::Changed() {
    if (showing_) return;
    settings_.position = static_cast<PositionSpoken>(position_->currentIndex());
    settings_.verbosity = static_cast<Verbosity>(verbosity_->currentIndex());
    settings_.outcomeSounds = sounds_->isChecked();
    // Calling an empty std::function throws, so a dialog made without a callback just keeps the
    // record.
    if (changed_) changed_(settings_);
}

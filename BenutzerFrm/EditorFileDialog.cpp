#include "BenutzerFrm/EditorFileDialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>

namespace {

// The completion popup is a window of its own. The completer can show it
// after the dialog has closed (when the folder's listing arrives late, it
// completes the name typed before), and without a window manager nothing
// would take it down again: hide it with the dialog, and whenever it comes
// up while the dialog is hidden.
class PopupCloser : public QObject {
public:
    explicit PopupCloser(QFileDialog* dialog) : QObject(dialog), dialog_(dialog) {
        QObject::connect(dialog, &QDialog::finished, this, [this] { HidePopups(); });
        for (QCompleter* completer : dialog->findChildren<QCompleter*>())
            completer->popup()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent && !dialog_->isVisible())
            static_cast<QWidget*>(watched)->hide();
        return QObject::eventFilter(watched, event);
    }

private:
    void HidePopups() {
        for (QCompleter* completer : dialog_->findChildren<QCompleter*>())
            completer->popup()->hide();
    }

    QFileDialog* dialog_;
};

}  // namespace

QFileDialog* MakeEditorFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    // Our own dialog rather than the desktop's, so that it looks alike
    // everywhere and tests can answer it.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setNameFilter(QStringLiteral("*.dat"));
    dialog->setDefaultSuffix(QStringLiteral("dat"));
    new PopupCloser(dialog);
    return dialog;
}

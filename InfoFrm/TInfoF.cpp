#include "InfoFrm/TInfoF.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Funky/Funky.h"

TInfoF::TInfoF(Funky& funky, QWidget* parent) : QDialog(parent), funky_(funky) {
    setObjectName(QStringLiteral("InfoF"));
    setWindowTitle(QStringLiteral("Trabollin"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("Trabolin"), this);
    name->setObjectName(QStringLiteral("Panel1"));
    layout->addWidget(name);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok);
}

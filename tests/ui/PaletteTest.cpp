// Every text in every window readable under the desktop's palette: a light
// one, a dark one and a high-contrast inverse one. Each window is grabbed
// and every text's contrast is measured from the pixels: the ink the text
// was painted with against the background around it, as the player sees
// them. Every text measured is listed with its ratio.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <cmath>
#include <functional>
#include <memory>

#include "BenutzerFrm/TBenutzerF.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/TMainF.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// What a reader needs at the least, text against its background.
constexpr double kLeastContrast = 4.5;

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
           0.0722 * Linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Name(QRgb colour) {
    return QStringLiteral("(%1,%2,%3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// A desktop palette: the whole set of roles, as a platform theme gives it.
QPalette MakePalette(QColor window, QColor text, QColor base, QColor button, QColor highlight,
                     QColor highlighted, QColor disabled) {
    QPalette p(text, button, button.lighter(130), button.darker(150), button.darker(120), text,
               text, base, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, highlighted);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

QPalette DesktopPalette(const QString& name) {
    if (name == QLatin1String("dark"))  // as Adwaita:dark and Breeze Dark give it
        return MakePalette(QColor(53, 53, 53), QColor(238, 238, 236), QColor(45, 45, 45),
                           QColor(60, 60, 60), QColor(21, 83, 158), Qt::white,
                           QColor(145, 145, 145));
    if (name == QLatin1String("inverse"))  // high contrast, light on black
        return MakePalette(Qt::black, Qt::white, Qt::black, Qt::black, QColor(255, 255, 0),
                           Qt::black, QColor(190, 190, 190));
    return QApplication::style()->standardPalette();
}

struct Reading {
    QString what;
    QString text;
    bool found = false;
    double ratio = 0;
    QRgb ink = 0, background = 0;
};

// The ink of a text in `area` of `image`: the background is the colour the
// area shows most, the ink the pixel that stands out from it most.
Reading ReadArea(const QImage& image, const QRect& area) {
    Reading reading;
    QMap<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    if (counts.isEmpty()) return reading;
    QRgb background = counts.firstKey();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background)) background = it.key();
    int inked = 0;
    double best = 1.0;
    QRgb ink = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() == background) continue;
        inked += it.value();
        const double ratio = Contrast(it.key(), background);
        if (ratio > best) {
            best = ratio;
            ink = it.key();
        }
    }
    // A few stray pixels are no text.
    reading.found = inked >= 4;
    reading.ratio = best;
    reading.ink = ink;
    reading.background = background;
    return reading;
}

// The ink of a button's caption: the button painted with its caption and
// without, and the pixels that differ are the caption's. Its picture (if
// any) is left out of both, so that only the caption differs.
Reading ReadButton(QAbstractButton* button) {
    const QIcon icon = button->icon();
    const QString text = button->text();
    button->setIcon(QIcon());
    const QImage with = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    button->setText(QString());
    const QImage without = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    button->setText(text);
    button->setIcon(icon);
    Reading reading;
    int inked = 0;
    double best = 1.0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a == b) continue;
            ++inked;
            const double ratio = Contrast(a, b);
            if (ratio > best) {
                best = ratio;
                reading.ink = a;
                reading.background = b;
            }
        }
    }
    reading.found = inked >= 4;
    reading.ratio = best;
    return reading;
}

QImage Grab(QWidget* window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a widget's text is drawn, in its window's grab.
QRect TextArea(QWidget* widget) {
    QRect area = widget->contentsRect();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        widget = text->viewport();
        area = widget->rect();
    }
    return area.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

// The texts of one window, read from its grab.
class WindowReader {
public:
    WindowReader(QWidget* window, QString title) : window_(window), title_(std::move(title)) {
        window_->grab();  // lays out and polishes everything first
        image_ = Grab(window_);
        const QString folder = qEnvironmentVariable("TRABOLIN_PALETTE_SHOTS");
        if (!folder.isEmpty()) image_.save(QDir(folder).filePath(title_ + QStringLiteral(".png")));
    }

    // A text widget by its name, showing `expected`.
    void Text(const char* name, const QString& expected) {
        auto* widget = window_->findChild<QWidget*>(QString::fromLatin1(name));
        Reading reading;
        reading.what = title_ + QLatin1Char('/') + QString::fromLatin1(name);
        reading.text = expected;
        if (widget != nullptr && widget->isVisible() && Shows(widget).contains(expected)) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                reading = Keep(reading, ReadButton(button));
            else
                reading = Keep(reading, ReadArea(image_, TextArea(widget)));
        }
        readings.append(reading);
    }

    // Every label with `text` in the window (message boxes name theirs not).
    void LabelShowing(const QString& text) {
        Reading reading;
        reading.what = title_ + QStringLiteral("/label");
        reading.text = text;
        for (QLabel* label : window_->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == text)
                reading = Keep(reading, ReadArea(image_, TextArea(label)));
        readings.append(reading);
    }

    void ButtonShowing(const QString& text) {
        Reading reading;
        reading.what = title_ + QStringLiteral("/button");
        reading.text = text;
        for (QPushButton* button : window_->findChildren<QPushButton*>())
            if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text)
                reading = Keep(reading, ReadButton(button));
        readings.append(reading);
    }

    // The menu line's titles, each in its own place on the line.
    void MenuTitles(QMenuBar* bar, const QStringList& titles) {
        for (const QString& title : titles) {
            Reading reading;
            reading.what = title_ + QStringLiteral("/menu");
            reading.text = title;
            for (QAction* action : bar->actions()) {
                if (action->text().remove(QLatin1Char('&')) != title) continue;
                const QRect place =
                    bar->actionGeometry(action).translated(bar->mapTo(bar->window(), QPoint(0, 0)));
                reading = Keep(reading, ReadArea(image_, place));
            }
            readings.append(reading);
        }
    }

    QList<Reading> readings;

private:
    static QString Shows(QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text().remove(QLatin1Char('&'));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) return text->toPlainText();
        return {};
    }
    static Reading Keep(const Reading& named, const Reading& measured) {
        Reading reading = measured;
        reading.what = named.what;
        reading.text = named.text;
        return reading;
    }

    QWidget* window_;
    QString title_;
    QImage image_;
};

// The readings as a table; what fails, as a list.
QStringList Judge(const QString& palette, const QList<Reading>& readings) {
    QStringList failures;
    for (const Reading& r : readings) {
        const QString line = QStringLiteral("%1 %2 \"%3\": %4 : 1, ink %5 on %6")
                                 .arg(palette, r.what, r.text)
                                 .arg(r.ratio, 0, 'f', 2)
                                 .arg(Name(r.ink), Name(r.background));
        if (!r.found) {
            qInfo("%s  NOT FOUND", qPrintable(line));
            failures << line + QStringLiteral(" not found");
        } else if (r.ratio < kLeastContrast) {
            qInfo("%s  TOO LOW", qPrintable(line));
            failures << line;
        } else {
            qInfo("%s", qPrintable(line));
        }
    }
    return failures;
}

void ReadMainWindow(TMainF& main, QList<Reading>& readings, const QString& palette) {
    WindowReader reader(&main, palette + QStringLiteral("-main"));
    reader.MenuTitles(main.menuBar(), {QStringLiteral("Spiel"), QStringLiteral("Spielart"),
                                       QStringLiteral("Disk"), QStringLiteral("Ansicht")});
    reader.Text("Label1", QStringLiteral("Finden"));
    reader.Text("Label2", QStringLiteral("Bomben"));
    reader.Text("Panel3", Find<QLabel>(&main, "Panel3")->text());
    reader.Text("Panel4", Find<QLabel>(&main, "Panel4")->text());
    reader.Text("StatusPanel0", QStringLiteral("15 x 10 = 150"));
    reader.Text("BitBtn2", QStringLiteral("Neu"));
    readings += reader.readings;
}

void ReadInformation(QWidget* info, QList<Reading>& readings, const QString& title) {
    WindowReader reader(info, title);
    reader.Text("Label1", QStringLiteral("Willkommen zu"));
    reader.Text("Panel1", QStringLiteral("Trabolin"));
    reader.Text("Label2", QStringLiteral("V "));
    reader.Text("Label3", QStringLiteral("Trabolin-Entwickler"));
    reader.Text("Memo1", QStringLiteral("kostenlos"));
    reader.Text("BitBtn2", QStringLiteral("Beschreibung"));
    reader.Text("BitBtn1", QStringLiteral("OK"));
    readings += reader.readings;
}

void ReadEditor(TBenutzerF& editor, QList<Reading>& readings, const QString& palette) {
    WindowReader reader(&editor, palette + QStringLiteral("-editor"));
    reader.Text("Panel1", Find<QLabel>(&editor, "Panel1")->text());
    reader.Text("Label1", QStringLiteral("Länge"));
    reader.Text("Label2", QStringLiteral("Breite"));
    reader.Text("Label3", QStringLiteral("Mienen"));
    for (const char* edit : {"Edit1", "Edit2", "Edit3"})
        reader.Text(edit, Find<QLineEdit>(&editor, edit)->text());
    reader.Text("BitBtn1", QStringLiteral("OK"));
    reader.Text("BitBtn2", QStringLiteral("Speichern"));
    reader.Text("BitBtn3", QStringLiteral("Laden"));
    reader.Text("BitBtn5", QStringLiteral("Übernehmen"));
    reader.Text("BitBtn4", QStringLiteral("Abbrechen"));
    readings += reader.readings;
}

// A message box as the game shows it, read while it is open.
void ReadMessage(const std::function<void()>& show, const QString& text, QList<Reading>& readings,
                 const QString& title) {
    AnswerNextModal([&](QWidget* modal) {
        WindowReader reader(modal, title);
        reader.LabelShowing(text);
        reader.ButtonShowing(QStringLiteral("OK"));
        readings += reader.readings;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) box->done(0);
    });
    show();
}

}  // namespace

class PaletteTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsReadable_data();
    void everyTextIsReadable();
    void aChangedDesktopPaletteIsFollowed();

private:
    QPalette original_;
};

void PaletteTest::everyTextIsReadable_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
    QTest::newRow("inverse") << QStringLiteral("inverse");
}

void PaletteTest::everyTextIsReadable() {
    QFETCH(QString, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DesktopPalette(palette));
    QList<Reading> readings;
    {
        GameWindows w;
        w.funky.Version = "1.00";
        // The greeting, as it opens at start-up, before the main window.
        AnswerNextModal([&](QWidget* modal) {
            ReadInformation(modal, readings, palette + QStringLiteral("-information"));
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->accept();
        });
        w.mainF->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.mainF.get()));
        // The counters and the field's size as the game shows them.
        auto* status = Find<QLabel>(w.mainF.get(), "StatusPanel0");
        QTRY_VERIFY_WITH_TIMEOUT(status->text() == QStringLiteral("15 x 10 = 150"), 10000);
        QVERIFY(RunPendingEvents());
        ReadMainWindow(*w.mainF, readings, palette);

        w.benutzerF->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.benutzerF.get()));
        ReadEditor(*w.benutzerF, readings, palette);
        w.benutzerF->hide();

        const QString message = QStringLiteral("Der Minenbonus ist verbraucht !");
        ReadMessage([&] { w.qt.ShowMessage(message.toStdString()); }, message, readings,
                    palette + QStringLiteral("-message"));
        const QString error = QStringLiteral("Die Datei ist kaputt.");
        ReadMessage([&] { w.qt.ShowError(error.toStdString()); }, error, readings,
                    palette + QStringLiteral("-error"));

        // The dialog with a title bar of its own, where the window system
        // draws none.
        TInfoF own(w.funky, nullptr, true);
        own.show();
        QVERIFY(QTest::qWaitForWindowExposed(&own));
        ReadInformation(&own, readings, palette + QStringLiteral("-information-own"));
        WindowReader caption(&own, palette + QStringLiteral("-caption"));
        caption.Text("CaptionBar", QString());
        readings += caption.readings;
    }
    QApplication::setPalette(before);
    const QStringList failures = Judge(palette, readings);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// The desktop turns dark while the game runs: "OK" leaves its blue, which
// reads no longer on the dark button.
void PaletteTest::aChangedDesktopPaletteIsFollowed() {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DesktopPalette(QStringLiteral("light")));
    QList<Reading> readings;
    {
        GameWindows w;
        w.infoF->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.infoF.get()));
        QApplication::setPalette(DesktopPalette(QStringLiteral("dark")));
        QVERIFY(RunPendingEvents());
        ReadInformation(w.infoF.get(), readings, QStringLiteral("turned-dark-information"));
    }
    QApplication::setPalette(before);
    const QStringList failures = Judge(QStringLiteral("turned dark"), readings);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(PaletteTest)
#include "PaletteTest.moc"

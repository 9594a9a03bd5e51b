// The radio groups keep their place and size, and their items stand clear of the frame and of each other.
#include "DialogFixture.h"

#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace mironea::settings;
using namespace mironea::settings::test;

namespace {

// The first row, from the top, where the frame's line crosses a column right of the items and the caption.
int FrameTopLine(QGroupBox& box)
{
    const QImage picture = box.grab().toImage();
    const int column = picture.width() - 3;
    const QRgb background = picture.pixel(column, 0);
    for (int row = 1; row < picture.height(); ++row)
        if (picture.pixel(column, row) != background)
            return row;
    return -1;
}

QRect Circle(const QAbstractButton& item)
{
    QStyleOptionButton option;
    option.initFrom(&item);
    option.text = item.text();
    return item.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &item).translated(item.pos());
}

} // namespace

class SetteiFormLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void RadioItemsHaveRoomInsideTheirFrames_data();
    void RadioItemsHaveRoomInsideTheirFrames();
};

void SetteiFormLayoutTest::RadioItemsHaveRoomInsideTheirFrames_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QRect>("place");
    QTest::newRow("文字をひろう順番") << "kaito" << QRect(240, 8, 169, 65);
    QTest::newRow("BGM") << "bgm" << QRect(8, 165, 105, 65);
}

void SetteiFormLayoutTest::RadioItemsHaveRoomInsideTheirFrames()
{
    QFETCH(QString, group);
    QFETCH(QRect, place);
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    QGroupBox* box = group == "kaito" ? form.RadioGroupKaitoMode : form.RadioGroupBGM;
    QButtonGroup* items = group == "kaito" ? form.KaitoModeItems : form.BGMItems;
    QCOMPARE(box->geometry(), place);

    const int frameTop = FrameTopLine(*box);
    QVERIFY(frameTop > 0);
    const QList<QAbstractButton*> buttons = items->buttons();
    QCOMPARE(buttons.size(), 3);
    const int firstTop = Circle(*buttons.first()).top();
    QVERIFY2(firstTop > frameTop + 1,
        qPrintable(QString("first circle at %1, frame line at %2").arg(firstTop).arg(frameTop)));
    for (int i = 1; i < buttons.size(); ++i) {
        // Antialiased circles one pixel apart read as touching.
        const int gap = Circle(*buttons[i]).top() - Circle(*buttons[i - 1]).bottom() - 1;
        QVERIFY2(gap >= 2, qPrintable(QString("circles %1 and %2 are %3 px apart").arg(i - 1).arg(i).arg(gap)));
    }
    QVERIFY(Circle(*buttons.last()).bottom() < place.height() - 2);
}

QTEST_MAIN(SetteiFormLayoutTest)
#include "SetteiFormLayoutTest.moc"

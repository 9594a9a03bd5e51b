// A titled frame around a column of radio items, drawn as on Windows.
#include "dialog/RadioFrame.h"

#include <QPainter>
#include <QStyle>

namespace mironea::settings {

namespace {

constexpr int CaptionIndent = 8; // from the frame's left line to the caption
constexpr int CaptionGap = 2; // the line stops this far on either side of the caption
constexpr int LineWidth = 2; // an etched line: a dark one with a light one beside it

} // namespace

RadioFrame::RadioFrame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

QRect RadioFrame::CaptionRect() const
{
    return QRect(CaptionIndent, 0, fontMetrics().horizontalAdvance(title()), fontMetrics().height());
}

QRect RadioFrame::ItemArea() const
{
    const int top = CaptionRect().bottom() + 1;
    return QRect(LineWidth, top, width() - 2 * LineWidth, height() - LineWidth - top);
}

void RadioFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect caption = CaptionRect();
    painter.setClipRegion(QRegion(rect()) - caption.adjusted(-CaptionGap, 0, CaptionGap, 0));
    const QRect frame = rect().adjusted(0, caption.center().y(), -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
        isEnabled(), title(), QPalette::WindowText);
}

} // namespace mironea::settings

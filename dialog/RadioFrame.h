// A titled frame around a column of radio items, drawn as on Windows: the frame's top line runs
// through the middle of the caption, which leaves the items all the height below the caption.
#pragma once

#include <QGroupBox>

namespace mironea::settings {

class RadioFrame : public QGroupBox {
public:
    RadioFrame(const QString& caption, QWidget* parent);

    // Where the items go: below the caption, inside the frame's lines.
    QRect ItemArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect CaptionRect() const;
};

} // namespace mironea::settings

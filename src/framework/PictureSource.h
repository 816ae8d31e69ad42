// Where the picture controls of a template get their pictures: functions of
// the program that owns the template, by picture number.
#pragma once

class QPainter;
class QRectF;
class QSize;
class QString;

namespace tavik {

struct PictureSource
{
    // The picture's own size in pixels; empty for an unknown number.
    QSize (*nativeSize)(int picture);
    // The words on the picture, which also name it.
    QString (*text)(int picture);
    // Draws the picture scaled into rect.
    void (*paint)(QPainter &painter, int picture, const QRectF &rect);
};

} // namespace tavik

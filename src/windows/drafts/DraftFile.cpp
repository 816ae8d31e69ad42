#include "DraftFile.h"

#include <QStringDecoder>

#include <algorithm>

namespace tavik {

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

struct Attempt
{
    QString text;
    // The first line that does not decode, 0 for none.
    int badLine = 0;
};

// Decodes `bytes` whole; on an error, finds its line. A line break (0x0A)
// is never part of a longer character in UTF-8 or in Shift_JIS, so each
// line decodes on its own.
Attempt DecodeAs(const char *coding, QByteArrayView bytes)
{
    QStringDecoder decoder(coding, QStringConverter::Flag::Stateless);
    Attempt attempt{decoder.decode(bytes), 0};
    if (!decoder.hasError())
        return attempt;
    int line = 1;
    for (qsizetype start = 0; start <= bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QStringDecoder lineDecoder(coding, QStringConverter::Flag::Stateless);
        // The decoding happens when the result becomes a string.
        const QString text = lineDecoder.decode(bytes.sliced(start, end - start));
        if (lineDecoder.hasError())
            break;
        start = end + 1;
    }
    return {QString(), line};
}

} // namespace

QByteArray DraftFile::Encode(const QString &text)
{
    return kByteOrderMark + text.toUtf8();
}

DraftFile::Decoded DraftFile::Decode(const QByteArray &bytes)
{
    if (bytes.startsWith(kByteOrderMark)) {
        const Attempt utf8 = DecodeAs("UTF-8", QByteArrayView(bytes).sliced(kByteOrderMark.size()));
        return {utf8.text, utf8.badLine};
    }
    const Attempt utf8 = DecodeAs("UTF-8", bytes);
    if (utf8.badLine == 0)
        return {utf8.text, 0};
    const Attempt cp932 = DecodeAs("windows-31j", bytes);
    if (cp932.badLine == 0)
        return {cp932.text, 0};
    // The coding that got further is likelier the file's, its fault the real one.
    return {QString(), std::max(utf8.badLine, cp932.badLine)};
}

} // namespace tavik

#include "MessageText.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

namespace orbelle {

namespace {

// About 70 characters of the window's font, within Qt's own limit for a
// message box of 500 pixels with its icon and margins.
constexpr int kLineWidth = 400;

}  // namespace

QString WrappedAtSpaces(const QString& text, const QFontMetrics& metrics, int width) {
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; };
    const auto joined = [](const QString& line, const QString& more) {
        return line.isEmpty() ? more : line + ' ' + more;
    };
    // Split after a full stop and a space: a sentence that fits on a line
    // is never broken ("No such file or directory." stays whole).
    static const QRegularExpression sentenceEnd(R"((?<=\.) )");
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        QString line;
        for (const QString& sentence : paragraph.split(sentenceEnd)) {
            if (fits(joined(line, sentence))) {
                line = joined(line, sentence);
            } else if (fits(sentence)) {
                lines << line;
                line = sentence;
            } else {
                for (const QString& word : sentence.split(' ')) {
                    if (!line.isEmpty() && !fits(joined(line, word))) {
                        lines << line;
                        line = word;
                    } else {
                        line = joined(line, word);
                    }
                }
            }
        }
        lines << line;
    }
    return lines.join('\n');
}

void WrapMessageAtSpaces(QMessageBox& box) {
    auto* own = box.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int index = grid != nullptr && own != nullptr ? grid->indexOf(own) : -1;
    if (index < 0) return;  // a Qt that lays out its box otherwise wraps as it does
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // Given the box's font now, so that the lines are measured in the font
    // they are drawn in.
    auto* shown = new QLabel(&box);
    shown->setFont(box.font());
    shown->setTextFormat(box.textFormat());
    shown->setText(WrappedAtSpaces(box.text(), QFontMetrics(box.font()), kLineWidth));
    shown->setAlignment(own->alignment());
    shown->setContentsMargins(own->contentsMargins());
    shown->setTextInteractionFlags(own->textInteractionFlags());
    shown->setAccessibleName(box.text());
    own->hide();
    grid->addWidget(shown, row, column, rows, columns);
}

}  // namespace orbelle

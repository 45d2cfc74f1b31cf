// Random markup for the mini-HTML fuzz loops: pieces of tags, attributes, entities and words
// strung together and cut at a random place.
#pragma once

#include <QtCore/QRandomGenerator>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Up to 24 of Pieces in random order, cut at a random length.
inline QString RandomMarkup(QRandomGenerator& Random, const QStringList& Pieces) {
    QString markup;
    const int count = int(Random.bounded(25));
    for (int i = 0; i < count; ++i) {
        markup += Pieces[int(Random.bounded(int(Pieces.size())))];
    }
    markup.truncate(qsizetype(Random.bounded(int(markup.size()) + 1)));
    return markup;
}

// Pieces both renderers know.
inline QStringList CommonMarkupPieces() {
    return {"<",
            ">",
            "</",
            "\"",
            " ",
            "a",
            "word ",
            "&amp;",
            "&",
            "<B>",
            "</B>",
            "<BR>",
            "<HR>",
            "<UL>",
            "</UL>",
            "<LI>",
            "</LI>",
            "<A HREF=\"x\">",
            "</A>",
            "<SUB>",
            "<SUP>",
            "</SUP>",
            "<Z>",
            "</Z>",
            "9999",
            "<E>",
            "<HI>",
            "<#",
            "\r",
            "\n",
            "<BLINK>",
            "</U>",
            "-5",
            "<FONT SIZE=\"",
            "<LI TYPE=\"SQUARE\">",
            "<P ALIGN=\"right\" INDENT=\"",
            "<IMG SRC=\"pic\"",
            "<IMG SRC=\"IDX:",
            "<BODY BGCOLOR=\"#12"};
}

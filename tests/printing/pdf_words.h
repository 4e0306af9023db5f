// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace rowstaking::testing {

/// A word of a PDF page as poppler's pdftotext lays it out, in points from the page's top-left.
struct PdfWord {
    int page = 0; ///< from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

/// The words of every page of a PDF file (pdftotext -bbox-layout); empty when the file cannot be read.
inline std::vector<PdfWord> ReadPdfWords(const QString& pdfPath, int* pageCount = nullptr)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdfPath, QStringLiteral("-")});
    pdftotext.waitForFinished(120000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    std::vector<PdfWord> words;
    int page = 0;
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble(),
                         match.captured(4).toDouble(), match.captured(5)});
    }
    if (pageCount != nullptr)
        *pageCount = page;
    return words;
}

/// The first word on `page` whose text is `text`, or nullptr.
inline const PdfWord* FindWord(const std::vector<PdfWord>& words, int page, const QString& text)
{
    for (const auto& word : words)
        if (word.page == page && word.text == text)
            return &word;
    return nullptr;
}

} // namespace rowstaking::testing

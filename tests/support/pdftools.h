#pragma once

// Reading back the PDF files the program writes, with poppler's tools
// (installed by tools/install-packages.sh). A tool that is missing or fails
// is a test failure, and its text is empty.

#include <QList>
#include <QString>
#include <QStringList>

QString runPdfTool(const QString& tool, const QStringList& arguments);
// A field of pdfinfo's report ("Title", "Page size"), trimmed.
QString pdfInfoField(const QString& pdf, const QString& field);
// 0 for a file that does not exist.
int pdfPageCount(const QString& pdf);
// One page's text in its printed layout.
QString pdfPageText(const QString& pdf, int page);
QString pdfText(const QString& pdf);

// A word of a page as pdftotext -bbox finds it: its text and its box in
// points from the page's top-left corner.
struct MPdfWord
{
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
QList<MPdfWord> pdfPageWords(const QString& pdf, int page);

// The question numbers on a page ("12)" before a question or an answer), in
// order; the heading and the notice lines carry none.
QList<int> printedQuestionNumbers(const QString& text);

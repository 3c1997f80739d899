#pragma once

// Reading back the PDF files the program writes, with poppler's tools
// (installed by tools/install-packages.sh). A tool that is missing or fails
// is a test failure, and its text is empty.

#include <QImage>
#include <QPainter>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

QString runPdfTool(const QString& tool, const QStringList& arguments);
// Writes what draw paints to a US Letter PDF at 1200 dpi without margins,
// the painter set up in twips as the document's printing expects.
void writeLetterPdf(const QString& path, const std::function<void(QPainter&)>& draw);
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
// Every word of every page, a line each: page, left, top, right, bottom (in
// tenths of a point) and text; words less high than the given points (the
// small print of the notice lines) are left out.
QString pdfWordLines(const QString& pdf, double smallestHeightPoints);
// The notice lines carry the year: their words are told by their small
// print, and a page picture leaves out the band above the bottom margin
// where they stand on every page.
constexpr double kNoticeWordHeightPoints = 9.0;
constexpr double kFootBandPoints = 20.0;
// Word lines against the reference file, line by line; with
// OMNARO_WRITE_REFERENCES=1 they are written as the new reference instead.
void expectSameWordLines(const QString& words, const QString& referencePath);
// A page as pdftoppm renders it at the resolution (stem names the scratch
// file), white from the given points below the paper's top edge down.
QImage renderedPdfPage(const QString& pdf, int page, int dpi, const QString& stem, double blankFromPoints);

// The question numbers on a page ("12)" before a question or an answer), in
// order; the heading and the notice lines carry none.
QList<int> printedQuestionNumbers(const QString& text);

#pragma once

// The worksheet that the program prints, as a LaTeX source for pdflatex to
// typeset beside it: the heading, each set's directions and questions, the
// answer sheet with its title, a page number and the two notice lines at
// the foot of every page, on the document's paper and margins in 12-point
// type (Computer Modern: plain texlive-latex-base has no Times).
//
// So that both typeset about as many questions a page, each question and
// each answer-sheet entry goes into a box of the height the program's
// layout gives its block, in as many columns as the program puts side by
// side (the commonest count of a set). The bodies, choices and answers are
// the questions' own TeX markup.
//
// A print job of several versions is one source: each version's worksheet
// and its answer sheet, each starting on a page of its own, as the program
// prints them one after another.

#include <QString>

class MDocument;

class MLatexWorksheet
{
public:
    // The preamble for the document's paper and margins.
    explicit MLatexWorksheet(const MDocument& document);

    // The document as it stands now: its worksheet, then its answer sheet.
    void addVersion(MDocument& document);
    // The source with everything added; false when the file could not be written.
    bool write(const QString& path) const;

private:
    QString m_source;
    int m_versions = 0;
};

// One version of the document; false when the file could not be written.
bool writeLatexWorksheet(const QString& path, MDocument& document);

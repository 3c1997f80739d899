#pragma once

// This edition's catalogue: the 14 chapters of the Algebra 1 course with
// their 74 topics, and the keyword index of 56 keywords that reaches the same
// topics under other words, together with preset variants and the custom
// question generator. Every title passes through the translation context
// "MainWindow" before it is handed out; class names are never translated.

#include "generators/mtopiccatalogue.h"

class MAlgebra1Catalogue : public MTopicCatalogue
{
public:
    // For each chapter a heading row, then its topics as indented rows, and a
    // separator (an empty plain row) between one chapter and the next.
    void buildChapterCatalogue(MTopicRowFactory& rows) const override;
    // One record per keyword, in the table's (alphabetical source) order,
    // each with its entries in table order; the topic list sorts them.
    void buildKeywordIndex(QList<MTopicGroup*>& groups) const override;
};

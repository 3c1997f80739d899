#pragma once

// The assignment being edited: an ordered list of question sets (each a
// generator holding its questions), a heading, the page settings, the
// numbering start, whether answers are shown, and a modified flag. The
// program has one, owned by the application object; every window, view and
// command works on it and learns of its changes through two signals.
//
// The change cycle: a command changes the document, renumbers when sets or
// counts changed, then calls setModified, which emits paperChanged() when
// the paper size or orientation changed since the last emission and then
// always changed().

#include "mheading.h"

#include "foundation/cptrlist.h"
#include "foundation/mintgeometry.h"

#include <QList>
#include <QObject>
#include <QSize>

class MGenerator;
class MQuestion;

class MDocument : public QObject
{
    Q_OBJECT

public:
    static constexpr int kCustomPaperSize = 30;

    // Empty, with custom paper of no size; reset() makes it a new assignment.
    explicit MDocument(QObject* parent = nullptr);
    ~MDocument() override;
    MDocument(const MDocument&) = delete;
    MDocument& operator=(const MDocument&) = delete;

    // The one document of the run, which document code reaches from here;
    // the application object registers its own.
    static MDocument* current();
    static void setCurrent(MDocument* document);

    // A new empty assignment from the preferences; emits nothing.
    void reset();
    void deleteAllSets();

    // --- change notification ----------------------------------------------------
    void setModified(bool modified);
    bool isModified() const { return m_modified; }

    // --- question sets (the document owns them) ----------------------------------
    const CObList& questionSets() const { return m_sets; }
    int getSetCount() const { return m_sets.getCount(); }
    MGenerator* getSetAt(int index) const;
    // Takes ownership.
    void appendSet(MGenerator* set);

    // --- page settings (callers call setModified) ----------------------------------
    void setPaperSizeCode(int code);
    int paperSizeCode() const { return m_paperSizeCode; }
    void setOrientation(int orientation);
    int orientation() const { return m_orientation; }
    double paperWidthMm() const { return m_paperWidthMm; }
    double paperHeightMm() const { return m_paperHeightMm; }
    void setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom);
    const MIntRect& margins() const { return m_margins; }
    void setLayoutStyle(int style);
    int layoutStyle() const { return m_layoutStyle; }
    void setStartNumber(int n);
    int startNumber() const { return m_startNumber; }
    // 1 or 2, and only a change: the sets' layouts are invalidated.
    bool setNumColumns(int n);
    int numColumns() const { return m_numColumns; }
    void setVersionNumber(int n);
    void setHeading(const MHeading& heading);
    const MHeading& heading() const { return m_heading; }
    int pageCount() const { return m_pageCount; }
    void setPageCount(int count) { m_pageCount = count; }
    bool exportMode() const { return m_exportMode; }
    void setExportMode(bool on) { m_exportMode = on; }

    // Millimetres from the paper size code.
    void updatePaperDimensions();
    // Twips, width and height swapped in landscape.
    QSize getPaperSize() const;
    // The paper less the margins, in twips.
    QSize getPrintableSize() const;
    // (left margin, -top margin, paper width - right margin, bottom margin - paper height).
    MIntRect getPrintableRect() const;

    // --- numbering and answers ------------------------------------------------------
    void renumberQuestions();
    bool answersRevealed() const { return m_answersRevealed != 0; }
    void setAnswersRevealed(bool revealed);

    // --- question type ----------------------------------------------------------------
    // 10 without questions, the type all non-empty sets share, else 11.
    int getQuestionType() const;
    // 8 or 9 on every set, unless there is no question or the type is already that.
    void setQuestionType(int code);

    // --- bulk settings on all sets --------------------------------------------------
    void invalidateLayout();
    void setTrailingSpaceAll(int twips);
    void setNumChoicesShownAll(int n);

    // --- queries ------------------------------------------------------------------------
    int countQuestions() const;
    int countNonEmptySets() const;
    bool hasReadOnlySets() const;
    bool allSetsCustomOrReadOnly() const;
    bool allQuestionsOfType(int code) const;
    // -1 when the questions differ or there are none.
    int commonTrailingSpace() const;
    MGenerator* findGeneratorOf(const MQuestion* question) const;
    MQuestion* findQuestionByNumber(int n) const;
    // Hit tests on laid-out pages: positions in twips, y up, per page.
    MQuestion* findQuestionAt(int page, const MIntPoint& point, MIntRect& rect) const;
    MGenerator* findDirectionsAt(int page, const MIntPoint& point, MIntRect& rect) const;
    void questionsOnPage(int page, QList<MQuestion*>& questions) const;

public slots:
    // Inverts whether answers are shown and returns the new value; does not
    // mark the document modified.
    bool toggleAnswers();

signals:
    void changed();
    void paperChanged();

private:
    template <typename F>
    void forEachSet(F&& f) const;
    template <typename F>
    void forEachQuestion(F&& f) const;

    CObList m_sets;
    int m_paperSizeCode;
    int m_orientation;
    double m_paperWidthMm;
    double m_paperHeightMm;
    MIntRect m_margins;
    int m_layoutStyle;
    int m_answersRevealed;
    int m_startNumber;
    MHeading m_heading;
    int m_numColumns;
    bool m_modified;
    int m_signalledPaperSizeCode;
    int m_signalledOrientation;
    int m_pageCount;
    bool m_exportMode;
};

// TEMPORARY STAND-IN: see mmathobject.h.

#include "mmathobject.h"

#include "foundation/carchive.h"
#include "math/mexpression.h"
#include "util/fonts.h"
#include "util/mloadingfutureversionexception.h"
#include "util/textrun.h"

#include <QPainter>

namespace {

constexpr int kObjectVersion = 3;
constexpr int kDefaultWeight = 400;
constexpr int kDefaultSize = 240;
constexpr int kEmptyHash = 99;

} // namespace

MMathObject::MMathObject()
    : m_type(kMathObjectEmpty), m_expression(nullptr), m_text(nullptr), m_standardForm(nullptr),
      m_fontSize(0), m_color(0), m_weight(kDefaultWeight), m_italic(0), m_underline(0)
{
}

MMathObject::MMathObject(const MExpression& expression, int) : MMathObject()
{
    m_type = kMathObjectExpression;
    m_expression = new MExpression(expression);
}

MMathObject::MMathObject(const CString& text) : MMathObject()
{
    m_type = kMathObjectText;
    m_text = new CString(text);
}

MMathObject::MMathObject(const char* text) : MMathObject(CString(text)) {}

MMathObject::MMathObject(const MMathObject& other) : MMathObject()
{
    *this = other;
}

MMathObject& MMathObject::operator=(const MMathObject& other)
{
    if (this == &other)
        return *this;
    clear();
    m_type = other.m_type;
    m_fontSize = other.m_fontSize;
    m_color = other.m_color;
    m_weight = other.m_weight;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    if (other.m_expression)
        m_expression = new MExpression(*other.m_expression);
    if (other.m_text)
        m_text = new CString(*other.m_text);
    if (other.m_standardForm)
        m_standardForm = new MExpression(*other.m_standardForm);
    return *this;
}

MMathObject::~MMathObject()
{
    clear();
}

void MMathObject::clear()
{
    delete m_expression;
    delete m_text;
    delete m_standardForm;
    m_expression = nullptr;
    m_text = nullptr;
    m_standardForm = nullptr;
    m_type = kMathObjectEmpty;
    m_fontSize = 0;
    m_color = 0;
    m_weight = kDefaultWeight;
    m_italic = 0;
    m_underline = 0;
}

void* MMathObject::getObject() const
{
    if (m_type == kMathObjectExpression)
        return m_expression;
    if (m_type == kMathObjectText)
        return m_text;
    return nullptr;
}

bool MMathObject::isEqual(const MMathObject& other) const
{
    if (m_type != other.m_type)
        return false;
    if (m_type == kMathObjectText)
        return m_text && other.m_text && *m_text == *other.m_text;
    if (m_type != kMathObjectExpression || !m_expression || !other.m_expression)
        return false;
    for (const MMathObject* side : { this, &other }) {
        if (!side->m_standardForm) {
            side->m_standardForm = new MExpression(*side->m_expression);
            side->m_standardForm->simplify(600, nullptr, 0);
        }
    }
    return m_standardForm->isEquivalentTo(*other.m_standardForm);
}

bool MMathObject::containsNodeKind(int kind) const
{
    return m_type == kMathObjectExpression && m_expression && m_expression->containsKind(kind);
}

bool MMathObject::isTextRepresentable() const
{
    return m_type == kMathObjectExpression || m_type == kMathObjectText;
}

bool MMathObject::hasError() const
{
    return m_type == kMathObjectExpression && m_expression && !m_expression->isComplete();
}

int MMathObject::getHash() const
{
    if (m_type == kMathObjectExpression && m_expression)
        return m_expression->computeHash();
    if (m_type == kMathObjectText && m_text)
        return int(qHash(*m_text));
    return kEmptyHash;
}

void MMathObject::setFontSize(int size)
{
    m_fontSize = size < 0 ? -size : size;
}

CString MMathObject::toText() const
{
    if (m_type == kMathObjectExpression && m_expression)
        return m_expression->toText();
    if (m_type == kMathObjectText && m_text)
        return *m_text;
    return CString("ILLEGAL MMATHOBJECT (55.3)");
}

CString MMathObject::toSourceText() const
{
    if (m_type == kMathObjectExpression && m_expression)
        return m_expression->toText();
    if (m_type == kMathObjectText && m_text) {
        CString s(*m_text);
        s.replace("[", "\\[");
        return s;
    }
    return CString("Internal error 76.");
}

MTextExtent MMathObject::draw(QPainter* painter, MIntPoint& origin, int flags)
{
    const bool defaultSize = m_fontSize == 0 || m_fontSize == kDefaultSize;
    QFont font = defaultFont();
    if (!defaultSize || m_weight > kDefaultWeight || m_italic || m_underline) {
        font.setWeight(m_weight > kDefaultWeight ? QFont::Bold : QFont::Normal);
        font.setItalic(m_italic != 0);
        font.setUnderline(m_underline != 0);
        if (!defaultSize)
            font.setPixelSize(m_fontSize);
    }
    painter->save();
    MTextExtent extent;
    if (m_type == kMathObjectExpression && m_expression)
        extent = m_expression->layout(painter, origin, font, false, false, false, flags != 0, 0);
    else if (m_type == kMathObjectText && m_text)
        extent = drawTextRun(painter, font, m_text->toQString(), origin, flags);
    painter->restore();
    return extent;
}

bool MMathObject::canWriteMarkup(int mode) const
{
    if (m_type == kMathObjectText)
        return true;
    return m_type == kMathObjectExpression && m_expression && m_expression->canWriteMarkup(mode);
}

CString MMathObject::getMarkup(int mode) const
{
    if (m_type == kMathObjectExpression && m_expression && m_expression->canWriteMarkup(mode))
        return m_expression->getMarkup(mode);
    return CString();
}

QList<MPrintable*> MMathObject::getChildren() const
{
    QList<MPrintable*> children;
    if (m_type == kMathObjectExpression && m_expression)
        children.append(m_expression);
    return children;
}

void MMathObject::Serialize(CArchive& ar)
{
    if (ar.isStoring()) {
        ar.writeInt32(kObjectVersion);
        ar.writeInt32(m_type);
        if (m_type == kMathObjectExpression && m_expression) {
            m_expression->writeToArchive(ar);
            ar.writeInt32(m_standardForm ? 1 : 0);
            if (m_standardForm)
                m_standardForm->writeToArchive(ar);
        } else if (m_type == kMathObjectText && m_text) {
            ar << *m_text;
        }
        ar.writeInt32(m_fontSize);
        ar.writeInt32(m_color);
        ar.writeInt32(m_weight);
        ar.writeInt32(m_italic);
        ar.writeInt32(m_underline);
        return;
    }
    qint32 version = 0;
    ar.readInt32(version);
    if (version > kObjectVersion)
        throwLoadingFutureVersion();
    clear();
    qint32 type = 0;
    ar.readInt32(type);
    if (type == kMathObjectExpression) {
        auto* e = new MExpression;
        m_expression = e;
        m_type = kMathObjectExpression;
        e->readFromArchive(ar);
        qint32 hasStandard = 0;
        ar.readInt32(hasStandard);
        if (hasStandard) {
            m_standardForm = new MExpression;
            m_standardForm->readFromArchive(ar);
        }
    } else if (type == kMathObjectText) {
        m_text = new CString;
        m_type = kMathObjectText;
        ar >> *m_text;
    } else if (type == kMathObjectEmpty) {
        m_type = kMathObjectEmpty;
    } else {
        throw MArchiveException(
            QStringLiteral("Math object of type %1 not readable here").arg(type));
    }
    qint32 v = 0;
    if (version >= 2) {
        ar.readInt32(v);
        m_fontSize = v;
        ar.readInt32(v);
        m_color = v;
    }
    if (version >= 3) {
        ar.readInt32(v);
        m_weight = v;
        ar.readInt32(v);
        m_italic = v;
        ar.readInt32(v);
        m_underline = v;
    }
}

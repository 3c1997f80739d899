#include "translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <mutex>

// The resources sit in a static library; naming their initialiser keeps the
// linker from dropping them. Outside any namespace, as the macro requires.
static void registerTranslationResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(translations); });
}

bool loadTranslation(const QString& name)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    registerTranslationResources();
    auto* translator = new QTranslator(application);
    // Empty, not null: a null text would mean the default delimiters and suffix.
    if (!translator->load(name, QStringLiteral(":/Lang/"), QStringLiteral(""), QStringLiteral(""))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

// The signature of the assignment post, also the name of the posted file and
// of every question picture. Its key (37 bytes) and the suffix appended to
// the signed bytes (a 37-byte block and 7 bytes of the key block) are never
// stored whole: both are made for each call from two 37-byte constants by
// the byte-cycle permutation. The constants, the three permutations and the
// position of the 7 bytes are deployment settings in the group "Orrel",
// written as hexadecimal, because a key compiled into every copy would prove
// nothing:
//
//   "SigningKeyBlock", "SigningSuffixBlock"  74 digits each
//   "SigningCycles"   18 digits: a, b and start of the key block's first
//                     permutation, of the suffix block's, and of the key
//                     block's second
//   "SigningTailAt"   2 digits: where the 7 bytes start (0 to 30)
//
// Without all four, usable, nothing is signed.
#include "morrelinterface.h"

#include "questions/morrelimage.h"
#include "questions/morrelquestionrecord.h"
#include "util/credentials.h"

#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QSettings>

namespace {

constexpr int kBlockBytes = 37;
constexpr int kTailBytes = 7;
constexpr int kCycleValues = 9;

struct SigningSecrets
{
    QByteArray keyBlock;
    QByteArray suffixBlock;
    int cycles[kCycleValues] = {};
    int tailAt = 0;

    ~SigningSecrets()
    {
        wipeByteArray(keyBlock);
        wipeByteArray(suffixBlock);
    }
};

// The bytes of a setting of exactly the given number of hex digits; empty
// otherwise.
QByteArray hexSetting(const QSettings& settings, const char* key, int digits)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
    const QString text = settings.value(QLatin1String(key)).toString().trimmed();
    if (text.size() != digits || !hex.match(text).hasMatch())
        return QByteArray();
    return QByteArray::fromHex(text.toLatin1());
}

bool permutes(int a, int b, int s)
{
    QByteArray probe(kBlockBytes, '\0');
    return permuteBytesCycle(probe, a, b, s);
}

bool loadSecrets(SigningSecrets& secrets)
{
    const QSettings settings;
    secrets.keyBlock = hexSetting(settings, "Orrel/SigningKeyBlock", 2 * kBlockBytes);
    secrets.suffixBlock = hexSetting(settings, "Orrel/SigningSuffixBlock", 2 * kBlockBytes);
    const QByteArray cycles = hexSetting(settings, "Orrel/SigningCycles", 2 * kCycleValues);
    const QByteArray tail = hexSetting(settings, "Orrel/SigningTailAt", 2);
    if (secrets.keyBlock.size() != kBlockBytes || secrets.suffixBlock.size() != kBlockBytes
        || cycles.size() != kCycleValues || tail.size() != 1)
        return false;
    for (int i = 0; i < kCycleValues; ++i)
        secrets.cycles[i] = quint8(cycles[i]);
    secrets.tailAt = quint8(tail[0]);
    if (secrets.tailAt > kBlockBytes - kTailBytes)
        return false;
    for (int i = 0; i < kCycleValues; i += 3)
        if (!permutes(secrets.cycles[i], secrets.cycles[i + 1], secrets.cycles[i + 2]))
            return false;
    return true;
}

} // namespace

bool MOrrelInterface::signingConfigured()
{
    SigningSecrets secrets;
    return loadSecrets(secrets);
}

QByteArray MOrrelInterface::signRequestBody(const QByteArray& bytes)
{
    SigningSecrets secrets;
    if (!loadSecrets(secrets))
        return QByteArray();
    QByteArray& key = secrets.keyBlock;
    QByteArray& suffix = secrets.suffixBlock;
    key.detach();
    suffix.detach();
    permuteBytesCycle(key, secrets.cycles[0], secrets.cycles[1], secrets.cycles[2]);
    permuteBytesCycle(suffix, secrets.cycles[3], secrets.cycles[4], secrets.cycles[5]);
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    permuteBytesCycle(key, secrets.cycles[6], secrets.cycles[7], secrets.cycles[8]);
    mac.addData(bytes);
    mac.addData(suffix);
    mac.addData(key.constData() + secrets.tailAt, kTailBytes);
    return mac.result();
}

QString MOrrelInterface::toBase64Url(const QByteArray& bytes)
{
    return orrelBase64Url(bytes);
}

void installOrrelImageHashing()
{
    setOrrelImageHasher(&MOrrelInterface::signRequestBody);
}

QByteArray MOrrelInterface::fromBase64Url(const QString& text)
{
    return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

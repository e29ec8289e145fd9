// Effect upload and phone preview against lwservice: submission for review
// (new and replacing an earlier effect), the refusals that keep a request
// from being sent, the icon and its limit, the earlier-effects list with its
// icons, the draft and its QR code, and the web page's upload codes.
#include "LWOnlineTestKit.h"
#include "common/LWDiagnosticLog.h"
#include "LWTestMain.h"
#include "LWTinyHttp.h"
#include "online/LWDeviceIdentity.h"
#include "online/LWExternalBrowser.h"
#include "common/LWImageSink.h"
#include "online/LWLoginBridgeModel.h"
#include "online/LWLoginManager.h"
#include "online/LWOnlineAddresses.h"
#include "online/LWQrCodeItem.h"
#include "online/LWUploadDraftEffectModel.h"
#include "online/LWUploadEffectChoiceModel.h"
#include "online/LWUploadEffectModel.h"
#include "online/LWUploadPackage.h"
#include "online/LWWebBridge.h"
#include "common/LWUsageEvents.h"

#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>

using namespace LWOnlineTest;

namespace {

const QString kSubmitPath = QStringLiteral("/api/effect/submit");
const QString kPreviewPath = QStringLiteral("/api/effect/preview");
const QString kPagePath = QStringLiteral("/api/effect/uploadEffect");
const QString kFailed = QString::fromUtf8("特效文件上传失败，请重试");

class RecordingSink : public LWImageSink
{
public:
    QHash<QString, QImage> images;
    void insert(const QString &id, const QImage &image) override { images.insert(id, image); }
};

QString decodeQr(const QImage &image, const QString &folder)
{
    const QString file = folder + QStringLiteral("/qr.png");
    if (!image.save(file))
        return QStringLiteral("<not saved>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    if (!zbar.waitForFinished(20000))
        return QStringLiteral("<zbarimg did not finish>");
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

} // namespace

class TstUpload : public QObject
{
    Q_OBJECT
private:
    Service m_service;
    QTemporaryDir m_dir;
    QString m_package;            // what the package builder hands out
    QList<QUrl> m_opened;         // pages sent to the external browser
    QByteArray m_session;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void usePackage(qint64 size)
    {
        m_package = path(QStringLiteral("lw.zip"));
        if (size < 0)
            QFile::remove(m_package);
        else
            QVERIFY(writePackage(m_package, size));
    }

    void signedInStore(bool signedIn = true)
    {
        QVERIFY(writeCookieStore(LWLoginManager::cookieDatabase(),
                                 {{"127.0.0.1", "gs_session", signedIn ? m_session : QByteArray("expired"), 0, false}}));
    }

    // Sends nowhere but a capture server for the length of a check.
    struct Capture
    {
        LWTinyHttp server;
        QString previous;
        explicit Capture(const QString &restore)
            : previous(restore)
        {
            server.listen(QHostAddress::LocalHost);
            LWServiceConfig::setBaseUrl(QStringLiteral("publish"), QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()));
        }
        ~Capture() { LWServiceConfig::setBaseUrl(QStringLiteral("publish"), previous); }
    };

    QJsonArray previousEffects()
    {
        const Reply reply = send(QStringLiteral("GET"), m_service.base + QStringLiteral("/api/effect/previousEffects"),
                                 QByteArray(), QByteArray(), "gs_session=" + m_session);
        return reply.json().value(QStringLiteral("data")).toObject().value(QStringLiteral("effects")).toArray();
    }

    QString pngIcon(const QString &name, int padTo = 0)
    {
        QImage image(162, 162, QImage::Format_RGB32);
        image.fill(QColor(QStringLiteral("#ff7a45")));
        const QString file = path(name);
        image.save(file, "PNG");
        if (padTo > 0) {
            QFile out(file);
            out.open(QIODevice::Append);
            out.write(QByteArray(int(padTo - out.size()), '\0'));
        }
        return file;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_service.start());
        m_session = signInAsDevice(m_service, kOtherDevice);
        QVERIFY(!m_session.isEmpty());
        LWExternalBrowser::setOpener([this](const QUrl &url) { m_opened << url; });
        LWUploadPackage::setBuilder([this] { return m_package; });
    }

    void init()
    {
        signedInStore();
        usePackage(2048);
        m_opened.clear();
    }
    void cleanup() { m_service.clearFaults(); }

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << qint64(2048) << "2.00Kb";
        QTest::newRow("one mebibyte exactly") << qint64(1048576) << "1024.00Kb";
        QTest::newRow("one and a half") << qint64(1572864) << "1.5M";
        QTest::newRow("the limit") << qint64(5242880) << "5M";
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(LWUploadPackage::sizeText(bytes), text);
    }

    void compressionFirst_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("compress");
        QTest::newRow("no package") << qint64(-1) << false;
        QTest::newRow("the limit") << qint64(5242880) << false;
        QTest::newRow("one byte over") << qint64(5242881) << true;
        QTest::newRow("six megabytes") << qint64(6 * 1024 * 1024) << true;
    }
    void compressionFirst()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, compress);
        usePackage(bytes);
        QCOMPARE(LWLoginBridgeModel::needsCompression(m_package), compress);
    }

    // Each refusal is reported and nothing reaches the service.
    void submitRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("desc");
        QTest::addColumn<qint64>("packageSize");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << "intro" << qint64(2048) << QString::fromUtf8("请输入特效名称");
        QTest::newRow("no introduction") << "Glow" << "" << qint64(2048) << QString::fromUtf8("请输入特效介绍");
        QTest::newRow("one byte over 5 MB") << "Glow" << "intro" << qint64(5242881) << QString::fromUtf8("特效文件超过5M，无法上传");
        QTest::newRow("no package") << "Glow" << "intro" << qint64(-1) << QString::fromUtf8("获取特效文件失败");
    }
    void submitRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, desc);
        QFETCH(qint64, packageSize);
        QFETCH(QString, message);
        Capture capture(m_service.base);
        usePackage(packageSize);
        LWUploadEffectModel model;
        QSignalSpy results(&model, &LWUploadEffectModel::fileUploadResult);
        model.getAndCaculateEffectPack();
        QCOMPARE(model.uploadReady(), packageSize >= 0);
        results.clear();
        model.setEffectName(name);
        model.setEffectDesc(desc);
        model.uploadEffectFile();
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toInt(), 1);
        QCOMPARE(results.first().at(1).toString(), message);
        QTest::qWait(50);
        QVERIFY(capture.server.request.isEmpty());
    }

    void packageMissingWhenMeasured()
    {
        usePackage(-1);
        LWUploadEffectModel model;
        QSignalSpy results(&model, &LWUploadEffectModel::fileUploadResult);
        model.getAndCaculateEffectPack();
        QVERIFY(!model.uploadReady());
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toInt(), 3);
        QCOMPARE(results.first().at(1).toString(), QString::fromUtf8("特效文件生成失败，无法上传"));
    }

    // A package of exactly 5 MB goes out; a second submission naming the
    // first one's id replaces it instead of adding another.
    void submitNewThenReplace()
    {
        usePackage(5242880);
        const int before = previousEffects().size();
        LWUploadEffectModel *model = LWUploadEffectModel::instance();
        QSignalSpy results(model, &LWUploadEffectModel::fileUploadResult);
        QSignalSpy busy(model, &LWUploadEffectModel::buploadingChanged);
        model->getAndCaculateEffectPack();
        QCOMPARE(model->effectSize(), QStringLiteral("5M"));
        model->setEffectName(QStringLiteral("Sunset glow"));
        model->setEffectDesc(QStringLiteral("Warm light on the face"));
        model->setStrDescription(QStringLiteral("Open your mouth"));
        model->uploadEffectFile();
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toInt(), 0);
        QCOMPARE(results.first().at(1).toString(), QString::fromUtf8("上传成功"));
        QCOMPARE(busy.count(), 2);
        QVERIFY(!model->buploading());
        QCOMPARE(m_opened, QList<QUrl>{QUrl(m_service.base + QStringLiteral("/site/effects"))});
        QJsonArray effects = previousEffects();
        QCOMPARE(effects.size(), before + 1);
        const QString uuid = effects.first().toObject().value(QStringLiteral("uuid")).toString();
        QCOMPARE(effects.first().toObject().value(QStringLiteral("instructions")).toString(), QStringLiteral("Open your mouth"));

        LWUploadEffectChoiceModel choices;
        choices.sendGetRequest();
        QVERIFY(waitUntil([&] { return choices.effectNums() == before + 1; }));
        const int row = int(choices.effectUuids().indexOf(uuid));
        QVERIFY(row >= 0);
        QCOMPARE(choices.effectName().at(row), QStringLiteral("Sunset glow"));
        QCOMPARE(choices.effectCode().at(row), QStringLiteral("In review"));
        model->setEffectName(QStringLiteral("Sunset glow 2"));
        choices.uploadEffctFile(row);
        QCOMPARE(results.last().at(0).toInt(), 0);
        effects = previousEffects();
        QCOMPARE(effects.size(), before + 1);
        QCOMPARE(effects.first().toObject().value(QStringLiteral("uuid")).toString(), uuid);
        QCOMPARE(effects.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Sunset glow 2"));
    }

    void submitFails_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("message");
        QTest::newRow("not signed in") << QJsonObject() << false << QString::fromUtf8("网络异常，请稍后上传");
        QTest::newRow("500 with a body") << QJsonObject{{"status", 500}, {"body", "{\"status_code\":1008,\"message\":\"x\"}"}}
                                         << true << kFailed;
        QTest::newRow("not JSON") << QJsonObject{{"body", "<html>"}} << true << kFailed;
        QTest::newRow("JSON of the wrong shape") << QJsonObject{{"body", "[\"ok\"]"}} << true << kFailed;
        QTest::newRow("refused with a message") << QJsonObject{{"body", "{\"status_code\":1000,\"message\":\"bad name\"}"}}
                                                << true << "bad name";
        QTest::newRow("dropped mid-upload") << QJsonObject{{"drop", true}} << true << kFailed;
        QTest::newRow("slow service") << QJsonObject{{"delayMs", 11500}} << true << kFailed;
    }
    void submitFails()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, signedIn);
        QFETCH(QString, message);
        signedInStore(signedIn);
        if (!fault.isEmpty())
            m_service.setFaults({{kSubmitPath, fault}});
        LWUploadEffectModel model;
        QSignalSpy results(&model, &LWUploadEffectModel::fileUploadResult);
        model.getAndCaculateEffectPack();
        model.setEffectName(QStringLiteral("Glow"));
        model.setEffectDesc(QStringLiteral("intro"));
        model.uploadEffectFile();
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toInt(), 2);
        QCOMPARE(results.first().at(1).toString(), message);
        QVERIFY(m_opened.isEmpty());
    }

    void cancelSubmit()
    {
        m_service.setFaults({{kSubmitPath, QJsonObject{{"delayMs", 4000}}}});
        LWUploadEffectModel model;
        QSignalSpy cancelled(&model, &LWUploadEffectModel::cancleUploadSignal);
        QSignalSpy results(&model, &LWUploadEffectModel::fileUploadResult);
        model.getAndCaculateEffectPack();
        model.setEffectName(QStringLiteral("Glow"));
        model.setEffectDesc(QStringLiteral("intro"));
        QTimer::singleShot(200, &model, [&model] {
            QVERIFY(model.buploading());
            model.cancleUpload();
        });
        QElapsedTimer clock;
        clock.start();
        model.uploadEffectFile();
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(results.count(), 0);
        QVERIFY(!model.buploading());
        // The diagnostic log keeps one entry a line: the next one starts on
        // a line of its own.
        QFile log(LWDiagnosticLog::instance()->logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY2(log.readAll().endsWith("Cancel uploading special effect\n"), qPrintable(log.fileName()));
    }

    void iconLimits_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("state");
        QTest::newRow("exactly 40960 bytes") << 40960 << 0;
        QTest::newRow("40961 bytes") << 40961 << 4;
        QTest::newRow("unreadable") << -1 << 1;
    }
    void iconLimits()
    {
        QFETCH(int, bytes);
        QFETCH(int, state);
        const QString icon = bytes < 0 ? path(QStringLiteral("missing.png")) : pngIcon(QStringLiteral("icon.png"), bytes);
        std::unique_ptr<Capture> capture;
        if (state != 0)
            capture = std::make_unique<Capture>(m_service.base);
        LWUploadEffectModel model;
        QSignalSpy results(&model, &LWUploadEffectModel::iconUploadResult);
        model.uploadIcon(QUrl::fromLocalFile(icon));
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toInt(), state);
        if (state == 0) {
            QVERIFY(model.iconReference().startsWith(QStringLiteral("/files/icons/")));
            QCOMPARE(results.first().at(1).toString(), model.iconReference());
            QCOMPARE(model.iconPath(), QUrl::fromLocalFile(icon));
        } else {
            QVERIFY(model.iconReference().isEmpty());
            QCOMPARE(model.iconPath(), QUrl(QStringLiteral("qrc:/LWViewCommon/images/defaultFeature.png")));
            QTest::qWait(50);
            QVERIFY(capture->server.request.isEmpty());
        }
    }

    // The submission carries the uploaded icon; the list shows it through
    // the image provider once it has been downloaded.
    void earlierEffectsWithIcons()
    {
        LWUploadEffectModel model;
        model.uploadIcon(QUrl::fromLocalFile(pngIcon(QStringLiteral("listed.png"))));
        QVERIFY(!model.iconReference().isEmpty());
        model.getAndCaculateEffectPack();
        model.setEffectName(QStringLiteral("With icon"));
        model.setEffectDesc(QStringLiteral("intro"));
        QSignalSpy results(&model, &LWUploadEffectModel::fileUploadResult);
        model.uploadEffectFile();
        QCOMPARE(results.first().at(0).toInt(), 0);

        RecordingSink sink;
        LWUploadEffectChoiceModel choices;
        choices.setImageSink(&sink);
        QSignalSpy names(&choices, &LWUploadEffectChoiceModel::effectNameChanged);
        choices.sendGetRequest();
        QVERIFY(waitUntil([&] { return names.count() == 1; }));
        const int row = int(choices.effectName().indexOf(QStringLiteral("With icon")));
        QVERIFY(row >= 0);
        QCOMPARE(choices.effectIcon().size(), choices.effectNums());
        QVERIFY(waitUntil([&] { return !choices.effectIcon().at(row).isEmpty(); }));
        const QString url = choices.effectIcon().at(row);
        QVERIFY2(url.startsWith(QStringLiteral("image://imageProvider/upload_")), qPrintable(url));
        const QString id = url.mid(int(qstrlen("image://imageProvider/")));
        QVERIFY(sink.images.contains(id));
        QCOMPARE(sink.images.value(id).size(), QSize(162, 162));
        // Effects submitted without an icon show none.
        const int plain = int(choices.effectName().indexOf(QStringLiteral("Glow")));
        if (plain >= 0)
            QVERIFY(choices.effectIcon().at(plain).isEmpty());
        QVERIFY(choices.listProblem().isEmpty());
    }

    void earlierEffectsSignedOut()
    {
        signedInStore(false);
        LWUploadEffectChoiceModel choices;
        QSignalSpy problem(&choices, &LWUploadEffectChoiceModel::listProblemChanged);
        choices.sendGetRequest();
        QVERIFY(waitUntil([&] { return problem.count() == 1; }));
        QCOMPARE(choices.effectNums(), 0);
        QCOMPARE(choices.listProblem(), QString::fromUtf8("未登录"));
    }

    void stateText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const QStringList texts{"Not reviewed", "In review", "Disapproved", "Approved", "Launched"};
        for (int i = 0; i < texts.size(); ++i)
            QTest::newRow(qPrintable(texts.at(i))) << i << texts.at(i);
        QTest::newRow("other") << 9 << "Unknow";
    }
    void stateText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(LWUploadEffectChoiceModel::stateText(code), text);
    }

    // The draft's QR code names this device; the phone asks the service for
    // the device's latest draft, which a second upload replaces in place.
    void draftThenQrText()
    {
        LWUploadDraftEffectModel draft;
        QCOMPARE(draft.effectUUID(), QString());
        QSignalSpy results(&draft, &LWUploadDraftEffectModel::draftUploadResult);
        QSignalSpy info(&draft, &LWUploadDraftEffectModel::infoChanged);
        QSignalSpy uuid(&draft, &LWUploadDraftEffectModel::effectUUIDChanged);
        draft.uploadEffectDraft();
        QCOMPARE(info.first().at(0).toString(), QStringLiteral("Uploading..."));
        QVERIFY(waitUntil([&] { return results.count() == 1; }));
        QCOMPARE(results.first().at(0).toInt(), 0);
        QCOMPARE(results.first().at(1).toString(), QString());
        QCOMPARE(uuid.count(), 1);

        const QString deviceId = LWDeviceIdentity::deviceId();
        const QString text = draft.effectUUID();
        const QRegularExpression shape(QStringLiteral("^\\{\"id\": \"%1\",\"type\": \"studio\",\"time\": \"(\\d+)\"\\}$")
                                           .arg(QRegularExpression::escape(deviceId)));
        const auto match = shape.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        QVERIFY(qAbs(match.captured(1).toLongLong() - QDateTime::currentSecsSinceEpoch()) < 5);

        const QImage modules = LWQrCodeItem::encode(text);
        QVERIFY(!modules.isNull());
        QCOMPARE(decodeQr(modules.scaled(modules.size() * 8), m_dir.path()), text);

        const QString stored = draft.storedIdentifier();
        QVERIFY(!stored.isEmpty());
        draft.uploadEffectDraft();
        QVERIFY(waitUntil([&] { return results.count() == 2; }));
        QCOMPARE(results.last().at(0).toInt(), 0);
        QCOMPARE(draft.storedIdentifier(), stored);
        const Reply latest = send(QStringLiteral("GET"), m_service.base + QStringLiteral("/api/effect/draft?device_id=") + deviceId);
        QCOMPARE(latest.json().value(QStringLiteral("data")).toObject().value(QStringLiteral("id")).toString(), stored);
    }

    void draftWithoutIdentifier()
    {
        m_service.setFaults({{kPreviewPath, QJsonObject{{"body", "{\"status_code\":0,\"data\":{}}"}}}});
        LWUploadDraftEffectModel draft;
        QSignalSpy results(&draft, &LWUploadDraftEffectModel::draftUploadResult);
        draft.uploadEffectDraft();
        QVERIFY(waitUntil([&] { return results.count() == 1; }));
        QCOMPARE(results.first().at(0).toInt(), 0);
        QCOMPARE(draft.storedIdentifier(), QStringLiteral("IFEELNOTGOOD"));
        QVERIFY(!draft.effectUUID().isEmpty());
    }

    void draftFails_data()
    {
        QTest::addColumn<qint64>("packageSize");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("no package") << qint64(-1) << QJsonObject() << 1 << "Failed to get special effect file";
        QTest::newRow("one byte over 5 MB") << qint64(5242881) << QJsonObject() << 2
                                            << "The effect file is over 5M and cannot be uploaded.";
        QTest::newRow("service fails") << qint64(2048) << QJsonObject{{"status", 500}, {"body", "boom"}} << 1
                                       << "Effect file upload failed, please try again";
        QTest::newRow("dropped") << qint64(2048) << QJsonObject{{"drop", true}} << 1
                                 << "Effect file upload failed, please try again";
    }
    void draftFails()
    {
        QFETCH(qint64, packageSize);
        QFETCH(QJsonObject, fault);
        QFETCH(int, kind);
        QFETCH(QString, text);
        usePackage(packageSize);
        if (!fault.isEmpty())
            m_service.setFaults({{kPreviewPath, fault}});
        LWUploadDraftEffectModel draft;
        QSignalSpy results(&draft, &LWUploadDraftEffectModel::draftUploadResult);
        draft.uploadEffectDraft();
        QVERIFY(waitUntil([&] { return results.count() == 1; }));
        QCOMPARE(results.first().at(0).toInt(), kind);
        QCOMPARE(results.first().at(1).toString(), text);
        QCOMPARE(draft.effectUUID(), QString());
    }

    // What the upload page gets back: the service's object, or the codes
    // "100" (time-out) and "300" (anything else) as text.
    void pageUpload_data()
    {
        QTest::addColumn<qint64>("packageSize");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QJsonValue>("code");
        QTest::newRow("uploaded") << qint64(2048) << QJsonObject() << QJsonValue(0);
        QTest::newRow("refused by the service") << qint64(2048) << QJsonObject{{"body", "{\"status_code\":1003}"}} << QJsonValue(1003);
        QTest::newRow("time-out") << qint64(2048) << QJsonObject{{"delayMs", 11500}} << QJsonValue("100");
        QTest::newRow("500") << qint64(2048) << QJsonObject{{"status", 500}, {"body", "boom"}} << QJsonValue("300");
        QTest::newRow("dropped") << qint64(2048) << QJsonObject{{"drop", true}} << QJsonValue("300");
        QTest::newRow("no package") << qint64(-1) << QJsonObject() << QJsonValue("300");
        QTest::newRow("one byte over 5 MB") << qint64(5242881) << QJsonObject() << QJsonValue("300");
    }
    void pageUpload()
    {
        QFETCH(qint64, packageSize);
        QFETCH(QJsonObject, fault);
        QFETCH(QJsonValue, code);
        usePackage(packageSize);
        LWUploadPackage::build();
        if (!fault.isEmpty())
            m_service.setFaults({{kPagePath, fault}});
        LWLoginBridgeModel bridge;
        const QJsonObject reply = bridge.uploadLocalEffect();
        QCOMPARE(reply.value(QStringLiteral("status_code")), code);
        if (code == QJsonValue(0))
            QVERIFY(!reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("id")).toString().isEmpty());
    }

    void packageInfo()
    {
        usePackage(123456);
        LWUploadPackage::build();
        LWLoginBridgeModel bridge;
        const QJsonObject info = bridge.getPackageInfo();
        QCOMPARE(info.value(QStringLiteral("status_code")), QJsonValue(0));
        QCOMPARE(info.value(QStringLiteral("message")).toString(), QStringLiteral("success"));
        QCOMPARE(info.value(QStringLiteral("data")).toObject().value(QStringLiteral("size")).toInt(), 123456);
        QCOMPARE(bridge.i_zipPath(), m_package);
        QCOMPARE(bridge.i_zipSize(), qint64(123456));
    }

    // The page's calls: web addresses only, the window closes after the
    // browser opens when the window was not the upload page.
    void webBridge()
    {
        LWLoginBridgeModel bridge;
        auto *page = qobject_cast<LWWebBridge *>(bridge.webBridge());
        QVERIFY(page);
        QVERIFY(page->property("hasBridge").toBool());
        QSignalSpy closing(&bridge, &LWLoginBridgeModel::closeWindowRequested);
        bridge.setPageUrl(QUrl(m_service.base + QStringLiteral("/site/studio/upload")));

        bridge.showWindow(QStringLiteral("upload"));
        QCOMPARE(bridge.i_nowUrl(), m_service.base + QStringLiteral("/site/studio/upload"));
        QVERIFY(!bridge.closeWindowAfterOpenBrowser());
        page->openBrowser(m_service.base + QStringLiteral("/site/effects"));
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(closing.count(), 0);

        bridge.showWindow(QStringLiteral("login"));
        QVERIFY(bridge.closeWindowAfterOpenBrowser());
        page->openBrowser(m_service.base + QStringLiteral("/site/tutorial"));
        QCOMPARE(closing.count(), 1);
        page->openBrowser(QStringLiteral("file:///etc/passwd"));
        page->openBrowser(QStringLiteral("javascript:alert(1)"));
        QCOMPARE(m_opened.size(), 2);

        page->openWebview(m_service.base + QStringLiteral("/site/tutorial"));
        QCOMPARE(bridge.i_nowUrl(), m_service.base + QStringLiteral("/site/tutorial"));
        page->openWebview(QStringLiteral("file:///etc/passwd"));
        QCOMPARE(bridge.i_nowUrl(), m_service.base + QStringLiteral("/site/tutorial"));
        // Another origin goes to the browser, not into the bridge view.
        QString foreign = m_service.base + QStringLiteral("/site/tutorial");
        foreign.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        page->openWebview(foreign);
        QCOMPARE(bridge.i_nowUrl(), m_service.base + QStringLiteral("/site/tutorial"));
        QCOMPARE(m_opened.size(), 3);
        QCOMPARE(m_opened.last(), QUrl(foreign));
        page->closeWebView();
        QCOMPARE(closing.count(), 2);

        QList<int> events;
        LWUsageEvents::setSink([&events](int value, int) { events << value; });
        page->triggerEvent(QStringLiteral("gsClickUploadAndSubmit"));
        page->triggerEvent(QStringLiteral("noSuchEvent"));
        LWUsageEvents::setSink(nullptr);
        QCOMPARE(events, QList<int>{2503});
    }

    // Whatever got into the bridge view from another origin finds a bridge
    // that does nothing: no package measured or sent, no window steered,
    // no event recorded.
    void bridgeRefusesOtherOrigins_data()
    {
        QTest::addColumn<QString>("pageUrl");
        const QString port = QString::number(QUrl(m_service.base).port());
        QTest::newRow("other host") << QStringLiteral("http://localhost:") + port + QStringLiteral("/site/studio/upload");
        QTest::newRow("other port") << QStringLiteral("http://127.0.0.1:1/site/studio/upload");
        QTest::newRow("other scheme") << QStringLiteral("https://127.0.0.1:") + port + QStringLiteral("/site/studio/upload");
        QTest::newRow("far away") << QStringLiteral("https://upload.example.com/");
        QTest::newRow("no page yet") << QString();
        QTest::newRow("local file") << QStringLiteral("file:///tmp/page.html");
    }
    void bridgeRefusesOtherOrigins()
    {
        QFETCH(QString, pageUrl);
        usePackage(2048);
        LWUploadPackage::build();
        m_service.setFaults({{kPagePath, QJsonObject{{"status", 500}, {"body", "reached the service"}}}});
        LWLoginBridgeModel bridge;
        auto *page = qobject_cast<LWWebBridge *>(bridge.webBridge());
        bridge.setPageUrl(QUrl(pageUrl));
        QVERIFY(!bridge.pageTrusted());
        QSignalSpy closing(&bridge, &LWLoginBridgeModel::closeWindowRequested);
        QList<int> events;
        LWUsageEvents::setSink([&events](int value, int) { events << value; });
        const int opened = m_opened.size();

        QCOMPARE(page->uploadEffect().value(QStringLiteral("status_code")), QJsonValue("300"));
        QCOMPARE(page->getPackageInfo().value(QStringLiteral("data")), QJsonValue(QJsonValue::Undefined));
        QCOMPARE(bridge.i_zipSize(), qint64(0));
        page->openWebview(m_service.base + QStringLiteral("/site/tutorial"));
        page->openBrowser(m_service.base + QStringLiteral("/site/effects"));
        page->closeWebView();
        page->triggerEvent(QStringLiteral("gsClickUploadAndSubmit"));
        LWUsageEvents::setSink(nullptr);
        QCOMPARE(bridge.i_nowUrl(), QString());
        QCOMPARE(m_opened.size(), opened);
        QCOMPARE(closing.count(), 0);
        QCOMPARE(events, QList<int>());
        m_service.clearFaults();

        // The service's own page gets it back.
        bridge.setPageUrl(QUrl(m_service.base + QStringLiteral("/site/studio/upload")));
        QCOMPARE(page->getPackageInfo().value(QStringLiteral("status_code")), QJsonValue(0));
    }

    void sameOrigin_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("same") << "http://127.0.0.1:17865/x" << "http://127.0.0.1:17865/y?z" << true;
        QTest::newRow("default port") << "https://Example.com/x" << "https://example.com:443/" << true;
        QTest::newRow("port") << "http://127.0.0.1:17865/" << "http://127.0.0.1:17866/" << false;
        QTest::newRow("scheme") << "http://example.com/" << "https://example.com/" << false;
        QTest::newRow("host") << "http://example.com/" << "http://example.com.evil.test/" << false;
        QTest::newRow("user info does not make a host") << "http://127.0.0.1:17865@evil.test/" << "http://127.0.0.1:17865/" << false;
        QTest::newRow("not web") << "file:///x" << "file:///x" << false;
    }
    void sameOrigin()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(LWOnlineAddresses::sameOrigin(QUrl(a), QUrl(b)), same);
    }
};

LW_TEST_MAIN(TstUpload)
#include "tst_upload.moc"

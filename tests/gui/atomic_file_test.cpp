// The atomic file write every save of the window goes through: a complete
// file on success, no file and the reason in the window's wording on failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "atomic_file.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WriteFileAtomically, WritesTheBytesAndReplacesAnOldFileWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("报告.txt"));
    QString reason = QStringLiteral("untouched");
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray("first\r\n"), reason));
    EXPECT_EQ(ReadAll(path), QByteArray("first\r\n"));
    EXPECT_EQ(reason, QStringLiteral("untouched"));  // set only on failure
    // A shorter file over a longer one: nothing of the old one stays.
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray("2"), reason));
    EXPECT_EQ(ReadAll(path), QByteArray("2"));
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray(), reason));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ReadAll(path), QByteArray());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("报告.txt")});
}

TEST(WriteFileAtomically, AFolderThatCannotBeWrittenLeavesNoFileAndGivesTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A plain file where the folder should be stops every user, root too;
    // so does a folder that does not exist.
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    QString reason;
    ASSERT_TRUE(WriteFileAtomically(notAFolder, QByteArray("x"), reason));
    for (const QString& path : {notAFolder + QStringLiteral("/a.png"), dir.filePath(QStringLiteral("没有/a.png"))}) {
        SCOPED_TRACE(path.toStdString());
        reason.clear();
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray("picture"), reason));
        // The reason as the window shows it, in Chinese.
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(reason.section(QStringLiteral(": "), -1).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            << reason.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("file")});
    EXPECT_EQ(ReadAll(notAFolder), QByteArray("x"));
}

}  // namespace

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <map>
#include <utility>

namespace lorvent::test {

// A translator whose catalogue is a table of (context, English) to translation, installed in
// the application for as long as it lives. A counted text's translation takes "|" between
// its one form and its other.
class TableTranslator : public QTranslator {
public:
    using Table = std::map<std::pair<QString, QString>, QString>;

    explicit TableTranslator(Table table) : m_table(std::move(table)) {
        QCoreApplication::installTranslator(this);
    }
    ~TableTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int n) const override {
        const auto found = m_table.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        if (found == m_table.end())
            return {};
        const QStringList forms = found->second.split('|');
        return forms.size() == 2 ? forms[n == 1 ? 0 : 1] : found->second;
    }

private:
    Table m_table;
};

} // namespace lorvent::test

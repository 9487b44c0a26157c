// The comparison window's buffer operator and rolling evaluation: the choices
// come from the operator table, reach the engine, the buffered series is drawn
// beside the raw one, and weights that do not fit give one message.
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "buffer_operators.h"
#include "compare_fixture.h"
#include "series_messages.h"

TEST_F(CompareTest, BufferChoicesComeFromTheOperatorTable) {
    CompareWindow* window = Open(kSeries);
    QComboBox* choice = window->BufferChoice();
    ASSERT_EQ(choice->count(), static_cast<int>(BufferOperators().size()) + 1);
    EXPECT_FALSE(window->BufferTimes()->isEnabled());
    EXPECT_FALSE(window->Options().buffer.On());
    for (std::size_t i = 0; i < BufferOperators().size(); ++i) {
        const BufferOperatorDef& op = BufferOperators()[i];
        choice->setCurrentIndex(static_cast<int>(i) + 1);
        EXPECT_EQ(choice->currentText(), QString::fromWCharArray(op.title));
        EXPECT_TRUE(window->BufferTimes()->isEnabled());
        EXPECT_EQ(window->BufferWeights()->isEnabled(), op.weighted) << op.name;
        EXPECT_EQ(window->Options().buffer.op, &op);
    }
}

TEST_F(CompareTest, BufferedAndRollingComparisonIsShownBesideTheRawSeries) {
    CompareWindow* window = Open(kSeries);
    window->BufferChoice()->setCurrentIndex(1 +
                                            static_cast<int>(FindBufferOperator("wawbo") - BufferOperators().data()));
    window->BufferTimes()->setCurrentIndex(1);
    window->BufferWeights()->setText(QStringLiteral("1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4"));
    window->RollingOn()->setChecked(true);
    window->RollingValue()->setValue(6);
    const SeriesOptions options = window->Options();
    EXPECT_EQ(options.buffer.times, 2);
    EXPECT_EQ(options.buffer.weights.size(), 11u);
    EXPECT_EQ(options.rolling, 6);
    ASSERT_TRUE(window->Compare());
    ASSERT_TRUE(WaitForRun(window));
    const CompareResult& r = window->Result();
    ASSERT_TRUE(r.Ok()) << r.message;
    const std::vector<double> sample(r.actual.begin(), r.actual.end() - 1);
    EXPECT_EQ(r.buffered, ApplyBuffer(options.buffer, sample));
    // The buffered series is a line of its own over times 1 ... m.
    QLineSeries* drawn = nullptr;
    for (QAbstractSeries* s : window->Chart()->chart()->series())
        if (s->name() == QStringLiteral("缓冲后序列")) drawn = qobject_cast<QLineSeries*>(s);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->count(), static_cast<int>(r.buffered.size()));
    for (int i = 0; i < drawn->count(); ++i) {
        EXPECT_EQ(drawn->at(i).x(), i + 1);
        EXPECT_EQ(drawn->at(i).y(), r.buffered[static_cast<std::size_t>(i)]);
    }
    double previous = 0;
    for (int rank = 1;; ++rank) {
        const CompareRow* row = nullptr;
        for (const CompareRow& candidate : r.rows)
            if (candidate.ok && candidate.rank == rank) row = &candidate;
        if (!row) break;
        EXPECT_GE(row->rollingMeanRelativeError, previous) << row->model;
        previous = row->rollingMeanRelativeError;
    }
    EXPECT_GT(previous, 0);
    // The table says which error the ranks follow.
    EXPECT_TRUE(window->Table()->item(0, 7)->text().startsWith(QStringLiteral("滚动一步预测（W = 6）")))
        << window->Table()->item(0, 7)->text().toStdString();
}

TEST_F(CompareTest, BufferWeightsThatDoNotFitGiveOneMessage) {
    CompareWindow* window = Open(kSeries);
    window->BufferChoice()->setCurrentIndex(1 +
                                            static_cast<int>(FindBufferOperator("wasbo") - BufferOperators().data()));
    for (const QString& weights : {QString(), QStringLiteral("1 2 3"), QStringLiteral("1 1 1 1 1 x 1 1 1 1 1")}) {
        window->BufferWeights()->setText(weights);
        m_boxes.clear();
        EXPECT_FALSE(window->Compare()) << weights.toStdString();
        EXPECT_FALSE(window->IsRunning());
        EXPECT_EQ(m_boxes.size(), 1u) << weights.toStdString();
    }
}

// GUI-free logic of the superiority analysis page (优势分析): mother sequences
// in the upper grid, child sequences in the lower grid, their three relational
// matrices and the ranking of the row and column sums.
#pragma once

#include <vector>

#include "model_result.h"
#include "page_logic.h"

// The tab title, also the title line of the report.
inline constexpr const wchar_t* kSuperiorityTitle = L"优势分析";

class SuperiorityModel : public PageLogic {
public:
    SuperiorityModel();
    ResultView Result() const override { return &m_result; }
    // 1001 key-steps compute, 1008 detailed compute, 1006 clear the child
    // grid (io.grid2), 1007 clear the mother grid (io.grid).
    PageOutcome OnCommand(int buttonId, PageIo& io) override;

    // The ranking line of `count` sums for the letter Y or X; sorts the
    // values into descending order in place; `labels` (when given) gets the
    // 1-based labels in that order.
    static CString FormatRanking(int count, wchar_t letter, double* values, std::vector<int>* labels = nullptr);

    double m_rho = 0.0;
    int m_motherRows = 0, m_motherCols = 0;
    int m_childRows = 0, m_childCols = 0;
    double m_mother[9][9];
    double m_child[9][9];
    // Row 0: the current mother sequence; rows 1 ... N: the child sequences.
    double m_work[10][9];
    double m_absMatrix[9][9];
    double m_relMatrix[9][9];
    double m_synMatrix[9][9];
    bool m_keyStepsOnly = false;
    // The rho edit's text as read by the last successful ReadRho; the
    // synthetic detail lines print it after "0.".
    CString m_rhoText;

private:
    SuperiorityResult m_result;  // the numbers of the last run that handed over
    // Button handlers.
    PageOutcome OnComputeKeySteps(PageIo& io);
    PageOutcome OnComputeDetailed(PageIo& io);
    void OnClearMother(ICells& motherGrid);
    void OnClearChild(ICells& childGrid);

    // Reading of the rho edit and of the two tables (rows 0 ... 8 of each grid).
    bool ReadRho(IParamEdit& edit, IMessageBox& box);
    bool ReadMotherTable(ICells& grid, IMessageBox& box);
    bool ReadChildTable(ICells& grid, IMessageBox& box);

    // The computation after the readings: equal-length question, degrees of
    // every mother sequence, matrices, analysis. False when it stopped.
    bool ComputeReport(PageIo& io);
    // The degrees of mother sequence `mother` (from 0) against every child
    // sequence, from the rows loaded into m_work.
    bool ComputeAbsoluteDegrees(int mother);
    bool ComputeRelativeDegrees(int mother, IMessageBox& box);
    bool ComputeSyntheticDegrees(int mother);

    // The values of the leading rows x cols of a matrix, one line per row.
    static CString FormatMatrix(int rows, int cols, const double (*matrix)[9]);

    PageOutcome RunCompute(PageIo& io, bool keyStepsOnly);
    bool ReadTable(ICells& grid, IMessageBox& box, bool mother);
    bool AskEqualLength(ICells& motherGrid, ICells& childGrid, IMessageBox& box);
    void LoadWork(int mother);
    void AppendMatrices();
    void AppendAnalysis();
};

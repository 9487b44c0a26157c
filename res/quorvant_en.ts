<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>Quorvant</name>
    <message>
        <source>ρ值：    0.</source>
        <translation>ρ =      0.</translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation>Clear Data</translation>
    </message>
    <message>
        <source>计 算 (&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>母序列</source>
        <translation>Reference Sequences Y</translation>
    </message>
    <message>
        <source>子序列</source>
        <translation>Comparison Sequences X</translation>
    </message>
    <message>
        <source>清空母序列</source>
        <translation>Clear Y</translation>
    </message>
    <message>
        <source>清空子序列</source>
        <translation>Clear X</translation>
    </message>
    <message>
        <source>计算并显示详细步骤</source>
        <translation>Run with All Steps</translation>
    </message>
    <message>
        <source>计算并显示重点步骤 (&amp;R)</source>
        <translation>&amp;Run with Key Steps</translation>
    </message>
    <message>
        <source>要往后预测多少个数据：</source>
        <translation>Values to forecast:</translation>
    </message>
    <message>
        <source>注意：表格的第一行为GM(1,N)模型的系统行为特征序列，其余行为相关因素数据序列。相关因素序列的最后一个数据右边的单元格中必须输入一个系统发展系数，才能计算出系统行为特征序列的下一个数！！！(表格中的数据列数以第一行的系统特征序列的个数为准，相关因素序列多一列用于填写系统发展系数)</source>
        <translation>Note: row 1 is the system characteristic sequence of GM(1,N), each further row a related factor sequence. After the last value of each related factor row, enter its next value, which the forecast of row 1 needs. Row 1 sets the column count; a related factor row has one column more.</translation>
    </message>
    <message>
        <source>简易作图</source>
        <translation>Quick Plot</translation>
    </message>
    <message>
        <source>提示：在模型计算之前最好作图以便分析，根据图形是否接近S形决定要不要进行计算，若图形根本不是S形，强行计算得到的结果可信度非常低！ 如果要保存本程序作出的图形，请使用PrintScreen键并自行粘贴到Word文档或图像处理软件中。 本程序所作的图形仅供参考和辅助用户，如果您需要更精细、漂亮的图形，请使用其它专业的工具进行绘制！</source>
        <translation>Tip: plot the series before computing, and compute only if its curve is close to an S shape; for a series far from one the results can hardly be trusted. To keep the plot, press PrintScreen and paste it into Word or an image editor. The plot is a guide only; draw finer figures with a dedicated tool.</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>打开(&amp;O)…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>最近打开的文件(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>清除内容(&amp;D)</source>
        <translation>Clear Con&amp;tents</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>使用说明(&amp;H)</source>
        <translation>&amp;User Guide</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>打开表格文件</source>
        <translation>Open Table File</translation>
    </message>
    <message>
        <source>表格文件 (*.xlsx *.csv *.txt);;所有文件 (*)</source>
        <translation>Table files (*.xlsx *.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>（无）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>清除列表</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>保存报告…</source>
        <translation>Save Report…</translation>
    </message>
    <message>
        <source>图表与检验…</source>
        <translation>Charts and Checks…</translation>
    </message>
    <message>
        <source>模型比较…</source>
        <translation>Compare Models…</translation>
    </message>
    <message>
        <source>关联分析…</source>
        <translation>Grey Relational Analysis…</translation>
    </message>
    <message>
        <source>灰色聚类评估…</source>
        <translation>Grey Clustering Evaluation…</translation>
    </message>
    <message>
        <source>填充数据</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>更改数据</source>
        <translation>Change Data</translation>
    </message>
    <message>
        <source>清除内容</source>
        <translation>Clear Contents</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>粘贴为一行</source>
        <translation>Paste as a Row</translation>
    </message>
    <message>
        <source>GM(Verhulst)模型 简易作图</source>
        <translation>GM(Verhulst) Quick Plot</translation>
    </message>
    <message>
        <source>复制图片</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>保存图片…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>无法保存报告“%1”：%2</source>
        <translation>Cannot save the report &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>导出表格</source>
        <translation>Export Tables</translation>
    </message>
    <message>
        <source>复制为三线表</source>
        <translation>Copy as Three-Line Table</translation>
    </message>
    <message>
        <source>复制为 LaTeX</source>
        <translation>Copy as LaTeX</translation>
    </message>
    <message>
        <source>保存表格…</source>
        <translation>Save Tables…</translation>
    </message>
    <message>
        <source>保存结果文档…</source>
        <translation>Save Result Document…</translation>
    </message>
    <message>
        <source>小数位数</source>
        <translation>Decimal Places</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴的数据中有超过 %d 个字符的单元格，每个单元格最多只能有 %d 个字符，表格未作任何更改！</source>
        <translation>The pasted data have a cell of more than %d characters; a cell can hold at most %d characters. The grid is unchanged.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>在“%1”中打开%2</source>
        <translation>Open %2 in “%1”</translation>
    </message>
    <message>
        <source>全部数据</source>
        <translation>all the data</translation>
    </message>
    <message>
        <source>这些数据</source>
        <translation>these data</translation>
    </message>
    <message>
        <source>列</source>
        <translation>column</translation>
    </message>
    <message>
        <source>行</source>
        <translation>row</translation>
    </message>
    <message>
        <source>第%1%2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>读入%1的 %2 个数值</source>
        <translation>Read %2 values from %1</translation>
    </message>
    <message>
        <source>（%1作为序号）</source>
        <translation> (%1 as the index)</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>，表格放入前 %1 个，其余 %2 个未放入；计算只用表格中的数据。</source>
        <translation>; the grid holds the first %1, the other %2 are left out; the calculation uses only the grid's data.</translation>
    </message>
</context>
</TS>

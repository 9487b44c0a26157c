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
    <message>
        <source>滚动一步预测（W = %1）平均相对误差 %2</source>
        <translation>Rolling one-step forecast (W = %1) mean relative error %2</translation>
    </message>
    <message>
        <source>排名</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>模型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>拟合平均相对误差</source>
        <translation>Fit MRE</translation>
    </message>
    <message>
        <source>检验平均相对误差</source>
        <translation>Test MRE</translation>
    </message>
    <message>
        <source>检验 MAE</source>
        <translation>Test MAE</translation>
    </message>
    <message>
        <source>检验 RMSE</source>
        <translation>Test RMSE</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>代号</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>拟合平均相对误差(%)</source>
        <translation>Fit mean relative error (%)</translation>
    </message>
    <message>
        <source>检验平均相对误差(%)</source>
        <translation>Test mean relative error (%)</translation>
    </message>
    <message>
        <source>检验MAE</source>
        <translation>Test MAE</translation>
    </message>
    <message>
        <source>检验RMSE</source>
        <translation>Test RMSE</translation>
    </message>
    <message>
        <source>实际数据与各模型的模拟、检验和预测数据</source>
        <translation>Actual data and each model's simulated, test and forecast values</translation>
    </message>
    <message>
        <source>检验区间</source>
        <translation>Test range</translation>
    </message>
    <message>
        <source>实际数据</source>
        <translation>Actual data</translation>
    </message>
    <message>
        <source>缓冲后序列</source>
        <translation>Buffered Sequence</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation>Cannot save the file “%1”: %2</translation>
    </message>
    <message>
        <source>模型比较 图表</source>
        <translation>Model Comparison Chart</translation>
    </message>
    <message>
        <source>模型比较 计算结果</source>
        <translation>Model Comparison Results</translation>
    </message>
    <message>
        <source>保存表格</source>
        <translation>Save Table</translation>
    </message>
    <message>
        <source>模型比较.csv</source>
        <translation>model comparison.csv</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>模型比较 </source>
        <translation>Model Comparison </translation>
    </message>
    <message>
        <source>保存报告</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>序列的第%1个数据是空的（两个分隔符之间没有数值），请填入数值或删去多余的分隔符！</source>
        <translation>Value %1 of the sequence is empty (no number between two separators). Enter a number or delete the extra separator.</translation>
    </message>
    <message>
        <source>数据的数量级超出可计算的范围：第%1个数据 %2 不在 %3 到 %4 之间，请换一个单位（如万、亿）表示数据！</source>
        <translation>The data are out of the computable range: value %1, %2, is not between %3 and %4. Express the data in a larger unit (such as thousands or millions).</translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2</source>
        <translation>Cannot read the file “%1”: %2</translation>
    </message>
    <message>
        <source>文件“%1”：%2</source>
        <translation>File “%1”: %2</translation>
    </message>
    <message>
        <source>一次只能放入一个文件。</source>
        <translation>Drop only one file at a time.</translation>
    </message>
    <message>
        <source>粘贴的内容中“%1”不是数值，序列框未改变。请粘贴数值或表格中的一行、一列数据！</source>
        <translation>“%1” in the pasted text is not a number; the sequence is unchanged. Paste numbers or one row or column of a table.</translation>
    </message>
    <message>
        <source>模型比较</source>
        <translation>Model Comparison</translation>
    </message>
    <message>
        <source>数据序列（可输入、粘贴或拖入表格文件，4 至 %1 个正数）：</source>
        <translation>Data sequence (type, paste or drop a table file; 4 to %1 positive numbers):</translation>
    </message>
    <message>
        <source>参与比较的模型</source>
        <translation>Models to Compare</translation>
    </message>
    <message>
        <source>新陈代谢，窗口 W =</source>
        <translation>Metabolic, window W =</translation>
    </message>
    <message>
        <source>滚动检验，窗口 W =</source>
        <translation>Rolling test, window W =</translation>
    </message>
    <message>
        <source>检验点数 K：</source>
        <translation>Test points K:</translation>
    </message>
    <message>
        <source>预测步数 H：</source>
        <translation>Forecast steps H:</translation>
    </message>
    <message>
        <source>比较</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>在上表中选择一个模型，这里显示它的计算过程。</source>
        <translation>Select a model in the table above to show its calculation here.</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>显示全图</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>图表中滚动鼠标滚轮缩放，按住左键拖动平移，双击也显示全图</source>
        <translation>Scroll the mouse wheel in the chart to zoom, drag with the left button to pan; a double-click also shows all</translation>
    </message>
    <message>
        <source>复制表格</source>
        <translation>Copy Table</translation>
    </message>
    <message>
        <source>保存 CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>复制报告</source>
        <translation>Copy Report</translation>
    </message>
    <message>
        <source>%1 %2 固定为</source>
        <translation>%1 %2 fixed at</translation>
    </message>
    <message>
        <source>不固定时在 %1 … %2 中搜索</source>
        <translation>Searched in %1 … %2 when not fixed</translation>
    </message>
    <message>
        <source>缓冲算子：</source>
        <translation>Buffer operator:</translation>
    </message>
    <message>
        <source>不作缓冲</source>
        <translation>No Buffer</translation>
    </message>
    <message>
        <source>作用1次</source>
        <translation>Applied Once</translation>
    </message>
    <message>
        <source>作用2次</source>
        <translation>Applied Twice</translation>
    </message>
    <message>
        <source>权重，逗号分隔，每个拟合数据一个</source>
        <translation>Weights, one per value</translation>
    </message>
    <message>
        <source>请至少选择一个参与比较的模型！</source>
        <translation>Select at least one model to compare.</translation>
    </message>
    <message>
        <source>正在比较 %1 个模型…</source>
        <translation>Comparing %1 models…</translation>
    </message>
    <message>
        <source>已取消。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>比较未完成。</source>
        <translation>The comparison did not finish.</translation>
    </message>
    <message>
        <source>最佳模型：%1（检验平均相对误差 %2 %）</source>
        <translation>Best model: %1 (test mean relative error %2 %)</translation>
    </message>
    <message>
        <source>没有模型能完成计算。</source>
        <translation>No model could complete the calculation.</translation>
    </message>
    <message>
        <source>结果表格</source>
        <translation>result tables</translation>
    </message>
    <message>
        <source>无法保存%1“%2”：%3</source>
        <translation>Cannot save the %1 “%2”: %3</translation>
    </message>
    <message>
        <source>无法生成工作簿</source>
        <translation>cannot create the workbook</translation>
    </message>
    <message>
        <source>三线表网页 (*.html *.htm);;LaTeX 表格 (*.tex);;Markdown 表格 (*.md);;制表符分隔文本 (*.tsv *.txt)</source>
        <translation>Three-line table web page (*.html *.htm);;LaTeX table (*.tex);;Markdown table (*.md);;Tab-separated text (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx);;</source>
        <translation>Excel workbook (*.xlsx);;</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>table</translation>
    </message>
    <message>
        <source>图 %1 %2</source>
        <translation>Figure %1 %2</translation>
    </message>
    <message>
        <source>保存结果文档</source>
        <translation>Save Result Document</translation>
    </message>
    <message>
        <source>网页文档 (*.html *.htm)</source>
        <translation>Web page (*.html *.htm)</translation>
    </message>
    <message>
        <source>结果文档</source>
        <translation>result document</translation>
    </message>
    <message>
        <source> 厘米</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>图片大小</source>
        <translation>Picture Size</translation>
    </message>
    <message>
        <source>与屏幕相同</source>
        <translation>As on Screen</translation>
    </message>
    <message>
        <source>论文插图（15 厘米，300 dpi，9 磅）</source>
        <translation>Paper figure (15 cm, 300 dpi, 9 pt)</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>大小(&amp;S)：</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>宽度(&amp;W)：</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>高度：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>分辨率(&amp;R)：</source>
        <translation>&amp;Resolution:</translation>
    </message>
    <message>
        <source> 磅</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>字号(&amp;F)：</source>
        <translation>&amp;Font size:</translation>
    </message>
    <message>
        <source>PNG 10000 × 10000 像素；PDF 和 SVG 宽 15.0 厘米。</source>
        <translation>PNG 10000 × 10000 pixels; PDF and SVG 15.0 cm wide.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>（按图表的宽高比）</source>
        <translation> (in the chart's aspect ratio)</translation>
    </message>
    <message>
        <source>PNG %1 × %2 像素（屏幕像素的两倍），PDF 和 SVG 为显示的大小；文字与窗口中相同。</source>
        <translation>PNG %1 × %2 pixels (twice the screen's), PDF and SVG at the shown size; text as in the window.</translation>
    </message>
    <message>
        <source>PNG 将有 %1 × %2 像素，太大了：请减小宽度或分辨率。</source>
        <translation>PNG would have %1 × %2 pixels, which is too large: reduce the width or the resolution.</translation>
    </message>
    <message>
        <source>PNG %1 × %2 像素；PDF 和 SVG 宽 %3。图表按这个宽度重新排版，坐标轴和图例的文字为 %4 磅；表格和色块图按窗口中的样子缩放。</source>
        <translation>PNG %1 × %2 pixels; PDF and SVG %3 wide. The chart is laid out again at this width, with %4 pt text on the axes and legend; tables and heat maps are scaled as shown in the window.</translation>
    </message>
    <!-- the 图表与检验 window: its charts, checks table, copied numbers, pictures and zoom -->
    <message>
        <source>图表与检验</source>
        <translation>Charts and Checks</translation>
    </message>
    <message>
        <source>图表与检验 - %1</source>
        <translation>Charts and Checks - %1</translation>
    </message>
    <message>
        <source>复制数据</source>
        <translation>Copy Data</translation>
    </message>
    <message>
        <source>复制检验</source>
        <translation>Copy Checks</translation>
    </message>
    <message>
        <source>%1 图表</source>
        <translation>%1 Charts</translation>
    </message>
    <message>
        <source>%1 计算结果</source>
        <translation>%1 Results</translation>
    </message>
    <message>
        <source>实际数据、模拟数据与预测数据</source>
        <translation>Actual, simulated and forecast values</translation>
    </message>
    <message>
        <source>模拟数据</source>
        <translation>Simulated data</translation>
    </message>
    <message>
        <source>预测数据</source>
        <translation>Forecast data</translation>
    </message>
    <message>
        <source>残差 ε(k)</source>
        <translation>Residuals ε(k)</translation>
    </message>
    <message>
        <source>残差 ε(k) = 实际数据 - 模拟数据</source>
        <translation>Residual ε(k) = actual - simulated</translation>
    </message>
    <message>
        <source>检验指标</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>精度等级</source>
        <translation>Accuracy grade</translation>
    </message>
    <message>
        <source>可容覆盖区间</source>
        <translation>Admissible interval</translation>
    </message>
    <message>
        <source>级比 λ(k)</source>
        <translation>Class ratios λ(k)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>、
</source>
        <translation>,
</translation>
    </message>
    <message>
        <source>级比检验</source>
        <translation>Class ratio test</translation>
    </message>
    <message>
        <source>通过</source>
        <translation>Passed</translation>
    </message>
    <message>
        <source>未通过</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>平移变换常数 c</source>
        <translation>Shift constant c</translation>
    </message>
    <message>
        <source>无法计算</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>平均相对误差 Δ̄</source>
        <translation>Mean relative error Δ̄</translation>
    </message>
    <message>
        <source>平均绝对误差 MAE</source>
        <translation>Mean absolute error MAE</translation>
    </message>
    <message>
        <source>均方根误差 RMSE</source>
        <translation>Root mean square error RMSE</translation>
    </message>
    <message>
        <source>实际数据标准差 S1</source>
        <translation>Std. dev. of actual values S1</translation>
    </message>
    <message>
        <source>残差标准差 S2</source>
        <translation>Std. dev. of residuals S2</translation>
    </message>
    <message>
        <source>后验差比值 C</source>
        <translation>Posterior error ratio C</translation>
    </message>
    <message>
        <source>小误差概率 P</source>
        <translation>Small error probability P</translation>
    </message>
    <message>
        <source>绝对关联度</source>
        <translation>Degree of grey incidence</translation>
    </message>
    <message>
        <source>总精度等级</source>
        <translation>Overall accuracy grade</translation>
    </message>
    <message>
        <source>k	实际数据	模拟数据	残差	相对误差(%)	预测数据
</source>
        <translation>k	Actual	Simulated	Residual	Relative error (%)	Forecast
</translation>
    </message>
    <message>
        <source>灰色关联度排序</source>
        <translation>Ranking of grey relational grades</translation>
    </message>
    <message>
        <source>关联度</source>
        <translation>Grey relational grade</translation>
    </message>
    <message>
        <source>关联度</source>
        <comment>incidence</comment>
        <translation>Degree of grey incidence</translation>
    </message>
    <message>
        <source>关联度 R(i)</source>
        <translation>Grey relational grade R(i)</translation>
    </message>
    <message>
        <source>绝对、相对与综合关联度（按综合关联度排序）</source>
        <translation>Degrees of grey incidence, ranked by θ</translation>
    </message>
    <message>
        <source>绝对关联度 ε</source>
        <translation>Absolute degree ε</translation>
    </message>
    <message>
        <source>相对关联度 r</source>
        <translation>Relative degree r</translation>
    </message>
    <message>
        <source>综合关联度 θ</source>
        <translation>Synthetic degree θ</translation>
    </message>
    <message>
        <source>排序	序列	关联度
</source>
        <translation>Rank	Sequence	Grey relational grade
</translation>
    </message>
    <message>
        <source>排序	序列	绝对关联度 ε	相对关联度 r	综合关联度 θ
</source>
        <translation>Rank	Sequence	Absolute degree ε	Relative degree r	Synthetic degree θ
</translation>
    </message>
    <message>
        <source>&lt;b&gt;优势分析：灰关联矩阵&lt;/b&gt;（ρ = %1；★ 与黄色：准优特征、准优因素）</source>
        <translation>&lt;b&gt;Superiority analysis: grey incidence matrices&lt;/b&gt; (ρ = %1; ★ and yellow: the quasi-preferred characteristic and factor)</translation>
    </message>
    <message>
        <source>绝对关联矩阵 ε</source>
        <translation>Absolute incidence matrix ε</translation>
    </message>
    <message>
        <source>相对关联矩阵 r</source>
        <translation>Relative incidence matrix r</translation>
    </message>
    <message>
        <source>综合关联矩阵 Q</source>
        <translation>Synthetic incidence matrix Q</translation>
    </message>
    <message>
        <source>　准优特征 %1，准优因素 %2</source>
        <translation> — quasi-preferred characteristic %1, quasi-preferred factor %2</translation>
    </message>
    <message>
        <source>行和</source>
        <translation>Row sum</translation>
    </message>
    <message>
        <source>列和</source>
        <translation>Column sum</translation>
    </message>
    <message>
        <source>	行和
</source>
        <translation>	Row sum
</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>序列</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>关联系数 ξ：</source>
        <translation>Grey relational coefficient ξ:</translation>
    </message>
    <message>
        <source>关联系数 ξ：0.000000 … 0.000000</source>
        <translation>Grey relational coefficient ξ: 0.000000 … 0.000000</translation>
    </message>
    <message>
        <source>，前 %1 名（共 %2 个）</source>
        <translation>, top %1 of %2</translation>
    </message>
    <message>
        <source>名次	序列	关联度
</source>
        <translation>Rank	Sequence	Grey relational grade
</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>灰类</source>
        <translation>Grey class</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>灰色聚类评估&lt;br&gt;&lt;span style=&quot;font-weight:normal; font-size:small&quot;&gt;%1&lt;/span&gt;</source>
        <translation>Grey clustering evaluation&lt;br&gt;&lt;span style=&quot;font-weight:normal; font-size:small&quot;&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>各对象的归一化聚类系数 δ</source>
        <translation>Normalised clustering coefficients δ of the objects</translation>
    </message>
    <message>
        <source>，前 %1 个（共 %2 个）</source>
        <translation>, first %1 of %2</translation>
    </message>
    <message>
        <source>指标 %1</source>
        <translation>Indicator %1</translation>
    </message>
    <message>
        <source>（有误）</source>
        <translation> (invalid)</translation>
    </message>
    <message>
        <source>滚动鼠标滚轮缩放，按住左键拖动平移，双击显示全部</source>
        <translation>Scroll the mouse wheel to zoom, drag with the left button to pan; a double-click shows all</translation>
    </message>
    <message>
        <source>PNG 图片 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 图片 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>保存图片</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>无法生成图片</source>
        <translation>cannot create the picture</translation>
    </message>
    <message>
        <source>无法保存图片“%1”：%2</source>
        <translation>Cannot save the picture “%1”: %2</translation>
    </message>
    <!-- the 关联分析 and 灰色聚类评估 windows, file reading and I/O reasons, the help window -->
    <message>
        <source>关联分析</source>
        <translation>Grey Relational Analysis</translation>
    </message>
    <message>
        <source>首行为指标名称，首列为序列名称</source>
        <translation>First row: indicator names; first column: sequence names</translation>
    </message>
    <message>
        <source>比较的序列：</source>
        <translation>Sequences:</translation>
    </message>
    <message>
        <source>表格的各行</source>
        <translation>Rows of the table</translation>
    </message>
    <message>
        <source>表格的各列</source>
        <translation>Columns of the table</translation>
    </message>
    <message>
        <source>无量纲化：</source>
        <translation>Normalisation:</translation>
    </message>
    <message>
        <source>不做无量纲化</source>
        <translation>None</translation>
    </message>
    <message>
        <source>初值化</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>均值化</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>区间值化</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>总和化</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>各序列按自身的值</source>
        <translation>By sequence</translation>
    </message>
    <message>
        <source>各指标按各序列的值</source>
        <translation>By indicator</translation>
    </message>
    <message>
        <source>成本型指标：</source>
        <translation>Cost indicators:</translation>
    </message>
    <message>
        <source>指标序号或名称，以逗号分隔（需按指标区间值化）</source>
        <translation>Numbers or names, separated by commas</translation>
    </message>
    <message>
        <source>参考序列：</source>
        <translation>Reference:</translation>
    </message>
    <message>
        <source>理想序列</source>
        <translation>Ideal sequence</translation>
    </message>
    <message>
        <source>分辨系数 ρ：</source>
        <translation>Distinguishing coefficient ρ:</translation>
    </message>
    <message>
        <source>指标权重：</source>
        <translation>Weights:</translation>
    </message>
    <message>
        <source>等权</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>熵权法</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>自定义权重</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>各指标的权重，以逗号分隔</source>
        <translation>Weights, separated by commas</translation>
    </message>
    <message>
        <source>计 算</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>正在计算…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>关联系数</source>
        <translation>Relational Coefficients</translation>
    </message>
    <message>
        <source>关联分析 排序</source>
        <translation>Grey Relational Analysis Ranking</translation>
    </message>
    <message>
        <source>关联分析 关联系数</source>
        <translation>Grey Relational Analysis Coefficients</translation>
    </message>
    <message>
        <source>关联分析 计算结果</source>
        <translation>Grey Relational Analysis Results</translation>
    </message>
    <message>
        <source>灰色聚类评估</source>
        <translation>Grey Clustering Evaluation</translation>
    </message>
    <message>
        <source>聚类对象：每行一个对象，每列一个指标（指标值不能为负数）</source>
        <translation>Objects: one object per row, one indicator per column (no negative values)</translation>
    </message>
    <message>
        <source>首行为指标名称，首列为对象名称</source>
        <translation>First row: indicator names; first column: object names</translation>
    </message>
    <message>
        <source>灰类：每行一个灰类，第 1 列为名称，其后每列为一个指标的转折点 x1,x2,x3,x4（不用的点写 -）</source>
        <translation>Grey classes: one class per row, its name in column 1, then in each column an indicator's turning points x1,x2,x3,x4 (write - for a point not used)</translation>
    </message>
    <message>
        <source>优</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Fair</translation>
    </message>
    <message>
        <source>差</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>添加灰类</source>
        <translation>Add Class</translation>
    </message>
    <message>
        <source>删除灰类</source>
        <translation>Delete Class</translation>
    </message>
    <message>
        <source>函数图：指标</source>
        <translation>Plot indicator</translation>
    </message>
    <message>
        <source>聚类权：</source>
        <translation>Weights:</translation>
    </message>
    <message>
        <source>变权聚类（η=λ/Σλ）</source>
        <translation>Variable weights (η=λ/Σλ)</translation>
    </message>
    <message>
        <source>定权聚类</source>
        <translation>Fixed weights</translation>
    </message>
    <message>
        <source>完整报告</source>
        <translation>Full Report</translation>
    </message>
    <message>
        <source>报告列出全部白化权函数值（多于 100000 个时默认略去）</source>
        <translation>The report lists every value of the whitenization weight functions (left out by default beyond 100000)</translation>
    </message>
    <message>
        <source>聚类系数</source>
        <translation>Clustering Coefficients</translation>
    </message>
    <message>
        <source>灰色聚类评估 聚类系数</source>
        <translation>Grey Clustering Evaluation Coefficients</translation>
    </message>
    <message>
        <source>灰色聚类评估 δ</source>
        <translation>Grey Clustering Evaluation δ</translation>
    </message>
    <message>
        <source>灰色聚类评估 计算结果</source>
        <translation>Grey Clustering Evaluation Results</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>这是一个文件夹。</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>无法打开或读取该文件。</source>
        <translation>The file cannot be opened or read.</translation>
    </message>
    <message>
        <source>工作簿解压后太大（超过 256 MB）。</source>
        <translation>The workbook is too large when unpacked (over 256 MB).</translation>
    </message>
    <message>
        <source>文件太大（超过 16 MB）。</source>
        <translation>The file is too large (over 16 MB).</translation>
    </message>
    <message>
        <source>表格的单元格太多（超过 64 MB），无法全部保留。</source>
        <translation>The table has too many cells (over 64 MB) to keep them all.</translation>
    </message>
    <message>
        <source>文件不是表格：只能读取文本、CSV 文件和 Excel 工作簿（.xlsx）。</source>
        <translation>The file is not a table: only text files, CSV files and Excel workbooks (.xlsx) can be read.</translation>
    </message>
    <message>
        <source>无法识别文件的文字编码（可读取 UTF-8、UTF-16 和 GB18030）。</source>
        <translation>The file's text encoding is not recognised (UTF-8, UTF-16 and GB18030 can be read).</translation>
    </message>
    <message>
        <source>工作簿已损坏。</source>
        <translation>The workbook is damaged.</translation>
    </message>
    <message>
        <source>工作簿设有密码或是旧的 .xls 格式，请另存为不加密的 .xlsx 文件。</source>
        <translation>The workbook has a password or is in the old .xls format: save it as an unencrypted .xlsx file.</translation>
    </message>
    <message>
        <source>压缩文件中没有 Excel 工作簿。</source>
        <translation>The zip file holds no Excel workbook.</translation>
    </message>
    <message>
        <source>此版本不能读取 Excel 工作簿。</source>
        <translation>This build cannot read Excel workbooks.</translation>
    </message>
    <message>
        <source>内存不足，无法读取这么大的表格。</source>
        <translation>Not enough memory to read a table this large.</translation>
    </message>
    <message>
        <source>“%1”是文件夹，请放入一个文件。</source>
        <translation>“%1” is a folder. Drop a file instead.</translation>
    </message>
    <message>
        <source>放入文件</source>
        <translation>Read File</translation>
    </message>
    <message>
        <source>没有访问权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>不允许此操作</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>文件或文件夹不存在</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>文件系统是只读的</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>路径中有一部分不是文件夹</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>输入/输出错误</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>符号链接层数太多</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>设备或资源忙</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>文件正在使用</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>参数无效</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>使用说明 - Quorvant</source>
        <translation>User Guide - Quorvant</translation>
    </message>
</context>
</TS>

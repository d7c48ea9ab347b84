<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>增加(&amp;I)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>減少(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色調(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>飽和度(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>亮度(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>紅(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>綠(&amp;G)：</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>藍(&amp;U)：</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Alpha 色頻(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>HTML(&amp;H)：</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>選擇色彩</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本色彩(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>自訂色彩(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>加入自訂色彩(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>挑選螢幕色彩(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>查詢：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>上層目錄</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>清單檢視</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細資料檢視</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>檔名(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>檔案類型：</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重新命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>顯示隱藏檔案(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新增資料夾(&amp;N)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目錄：</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近的位置</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否要取代？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>確定要刪除「%1」嗎？</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部儲存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部皆是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部皆否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>複製連結位址(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>關於 Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>連線印表機</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>設定切割平面</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>編輯支撐</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>檔案清單</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>SVG 選項</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>打孔選項</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>抽殼選項</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>設定位置</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>設定旋轉</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>儲存新材料</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>儲存新設定檔</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>設定尺寸</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>選擇要載入的檔案</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>選擇機型</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>選擇檔案儲存路徑</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>支撐選項</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>設定檢視</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新增專案</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>載入檔案...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>全部儲存...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>儲存所選項目...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>範例</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使用的檔案</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>清除最近使用的檔案</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>清除復原記錄</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>選取懸空支撐</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>全部自動排列</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>鏡像模型</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 鏡像</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 鏡像</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 鏡像</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>修復模型</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>排液孔</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>抽殼</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>多層堆疊</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>機型</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正投影</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>主檢視</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>俯視圖</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>仰視圖</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左視圖</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右視圖</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>前視圖</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>後視圖</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>顯示模型輪廓</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>顯示模型切片輪廓</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>顯示陡峭懸垂</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>僅顯示支撐點</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>啟用/停用</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>設定懸垂臨界值</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>說明內容</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>首次執行精靈</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>模型分享</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>放到平台</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>分別放到平台</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>英吋-&gt;公釐</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>公釐-&gt;英吋</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>開始切割</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>使用右擠出頭</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>使用左擠出頭</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>模型選取</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>自動支撐</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>清除支撐</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>分離孔</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>清除孔</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>層操作</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>支架選項</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>清除支柱</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>新增/刪除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修復模型</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>刪除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>另存為新項目</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>儲存組態</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>更多選項 &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>匯入...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>匯出...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>模型置中</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>高模型置中</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>X 側</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Y 側</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>以滑鼠繪製</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>X 平面</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Y 平面</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Z 平面</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>保持零件原位</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>預估列印時間</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>預估材料用量</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>毫升</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>層數</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>底層層數</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光時間</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>底層曝光時間</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>印表機狀態</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>預熱</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>歸零中</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>列印進度</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>列印控制</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>正在切割模型...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>正在分離孔...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>正在產生支撐結構...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>正在進行新增支撐的前置處理...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>正在對所選模型抽殼...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>正在載入檔案</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在儲存檔案</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>正在傳送列印檔案...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>正在切片模型...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>正在修復模型...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>儲存成功， </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>切片成功， </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>連線方式</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>選擇印表機</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>選擇序列埠</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP 位址（連接埠）</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>乙太網路</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>我想要</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>切片完成後列印</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>材料類型</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>輸入新材料的名稱</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>層高</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>基礎時間</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>附著層數</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>附著時間</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>漸變時間層數</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>尺寸調整</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X 調整</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y 調整</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>輪廓補償</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>填充密度</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>壁厚</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>填充厚度</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>空心底部</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>光強度</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底筏</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>底座模式</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>斜邊</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>模型投影</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>支撐與模型間距</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>在底筏上刻印模型名稱</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>支撐類型</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>柱狀</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>選擇設定檔</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>輸入新設定檔的名稱</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>懸垂臨界值</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>抬升高度</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>交叉連接</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y 形連接</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>支柱尺寸</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>觸點直徑</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>觸點角度</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>支柱直徑</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>支柱間距</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>底座直徑</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>底座高度</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>主幹尺寸</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>主幹直徑</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>主幹底座直徑</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>主幹底座高度</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>啟用觸點球</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>觸點球直徑</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>僅底部支撐</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>底部厚度</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>僅外部</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;不同的值&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>底座接觸點數</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>支撐頂部</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>支撐中部</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>支撐底部</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>支撐底座</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>觸點長度</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>底部直徑</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>平台高度</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>平台厚度</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>平台形狀</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>六角形鏤空</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>實心</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>支柱</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>頂部直徑</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>頂部高度</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>底部高度</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圓柱</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>圓台</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>長方體</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>孔深</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>孔徑</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>孔尺寸</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>限制孔方向</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>孔方向</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>不限制</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>X 軸</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y 軸</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>保留減去的部分</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>新增層</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>刪除目前層</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>複製目前層</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>新增/刪除層高</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>新增層高</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>刪除層高</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>自動排列新匯入的模型</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>合併新匯入的專案檔</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>啟動後檢查更新</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>SVG 算繪模式</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精確</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>快速倍率</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>位元</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. 保留一切權利。</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>更新記錄</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>意見內容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>傳送記錄檔</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>您的電子郵件</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>選擇附加檔案</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>正在傳送意見回饋...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>正在檢查網路連線...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再顯示此訊息</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>請先選擇機型。您可以透過選單列的 [列印]-&gt;[機型] 變更機型。</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>未選取模型，請選取要編輯的模型。</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>貼面至平台</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>分別旋轉</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>模型間距</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>較高的模型放在中間</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>等比例縮放</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>產生支撐時發生錯誤！</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>「抬升高度」參數已變更。自動支撐前必須刪除現有的支撐。是否繼續？</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>存取伺服器時發生錯誤。</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>清除後將無法復原或重做先前的步驟。確定要清除復原記錄嗎？</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>是否中止列印？</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>正在儲存檔案，是否中止？</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>正在切片，是否中止？</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>正在列印，是否中止？</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>是否中斷與印表機的連線？</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>如果帶孔模型抽殼成功，孔將被移除。確定要這樣做嗎？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>檔案 %1 已存在。是否覆寫？</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>如果將含有孔資訊的模型儲存為 %1，零件將不含孔資訊儲存。確定要這樣做嗎？</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>如果將帶支撐的模型儲存為 %1，重新載入後 Lumivexaline 將無法區分原始模型與支撐，可能會降低列印品質。確定要這樣做嗎？</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>確定要移除材料「%1」嗎？</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>確定要移除設定檔「%1」嗎？</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>網路錯誤！</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>連線失敗！</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>切割模型時發生錯誤！</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 的名稱長度已達 36 位元組上限，請縮短名稱並重新載入檔案後再列印。</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>檔名超過 36 位元組，無法透過 USB 或 Wi-Fi 傳送至 3D 印表機。是否將名稱縮短為 %1？</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>列印檔案超出列印範圍，印表機無法列印。 </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>此 SVG 檔案過於複雜，已自動簡化，以避免顯示卡頓及佔用過多記憶體。如有需要，可在 SVG 選項中變更顯示精度。</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>輸入的材料名稱無效。</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>輸入的設定檔名稱無效。</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>載入檔案失敗</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>不支援一次開啟多個檔案，STL、OBJ、3MF 或 SLC 檔案除外。</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>印表機忙碌中，等待中...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>分離孔時發生錯誤！</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>已有同名的材料。</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>模型有錯誤。您可以</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>尺寸調整後模型超出最大列印尺寸，是否繼續切片？</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>此模型不在平台上，是否將其放到平台上？</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>有模型不在平台上，是否繼續切片？</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>新增底筏後高度超出上限，確定要繼續切片嗎？</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>沒有可用的切割平面。請先以滑鼠繪製平面，再使用切割功能。</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>沒有可用的印表機。</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>檔案遺失，或找不到可開啟 %1 檔案的應用程式。</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>記憶體不足！</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>記憶體不足！可以嘗試按一下 [編輯]--[清除復原記錄] 釋放記憶體。</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>已有同名的設定檔。</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>自動支撐前是否刪除已新增的支撐？</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>關閉前是否儲存對此檔案的變更？</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>現在將支撐儲存至此檔案嗎？</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>模型已修復。</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>新增支撐的前置處理過程中發生錯誤。</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>對所選模型抽殼時發生錯誤。</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>無法移除檔案 %1。請使用其他檔名再試一次。</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>修復模型時發生錯誤！</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>儲存檔案失敗</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>場景中沒有任何內容，請載入模型後再按一下列印。</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>傳送列印檔案時發生錯誤！</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>切片時發生錯誤！</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>您使用的已是最新版本的 Lumivexaline。</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Lumivexaline 有新版本可用，是否下載？</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>支撐結構產生完成。</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>上一個工作正在進行，等待中...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>印表機的 TF 卡空間不足。</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>未知的錯誤！</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>顯示卡僅支援舊版 OpenGL。建議更新驅動程式，使其支援 OpenGL 2.1 或更新版本。</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>帶支撐的模型不支援貼面至平台功能。</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>抽殼成功！</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>設定檔匯入成功！</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>設定檔匯入失敗！</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>意見標題不可空白。</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>意見內容不可空白。</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>意見標題過長，不可超過 %1 位元組。</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>意見內容過長，不可超過 %1 位元組。</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>附件不可超過 %1 個。</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>附件大小不可超過 %1M。</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>傳送意見回饋時發生錯誤。</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>感謝您寶貴的建議，我們會依照您的建議進行改善。</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>確定要終止傳送意見回饋嗎？</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>您可以透過選單列的 [列印]-&gt;[機型] 變更機型。</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>連按兩下模型表面，使其貼合列印平台。</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>勾選此選項後，每個模型將繞自身中心旋轉。</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>檔案 %1 的類型無法在此開啟。</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>此機型不接受 %1 檔案：列印檔案將寫為 %2。</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>檔案 %1 只包含其檔頭宣告的 %3 個三角形中的 %2 個；僅開啟了這些三角形。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>檔案 %1 包含超過 %2 個物件，超出可開啟的數量。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>檔案 %1 包含超過 %2 個三角形，超出可開啟的數量。</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>檔案 %1 已損毀，或不是該類型的模型檔案。</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>模型未完全修復。剩餘：%1 條開放邊、%2 個游離面、%3 條被兩個以上的面或方向相反的面共用的邊。</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>未設定更新伺服器，無法檢查更新。</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>未設定意見回饋郵件帳戶，無法傳送意見回饋。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>檔案 %1 包含超過 %2 個項目，超出了可以開啟的數量。</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>檔案 %1 不含任何表面：其所有面都不覆蓋面積，因此沒有可顯示或列印的內容。</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>檔案 %1 包含大於 %2 位元組的部分，超出了可以開啟的大小。</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>檔案 %1 包含長於 %2 個字元的文字或標記，超出了可以開啟的長度。</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>檔案 %1 超出了可檢查的範圍：有頂點距原點超過 %2 mm，因此無法得知其模型是否封閉。</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>檔案 %1 中零件巢狀零件超過 %2 層，超出可開啟的範圍。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>檔案 %1 除模型外包含超過 %2 個字元的內容，超出可開啟的範圍。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>檔案 %1 包含超過 %2 個頂點，超出其三角形可使用的數量；不會開啟該檔案。</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>檔案 %1 將模型放置在可顯示的座標範圍之外；不會開啟該檔案。</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>檔案 %1 包含其格式不允許的文件類型宣告；不會開啟該檔案。</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>檔案 %1 使用 UTF-8 或 UTF-16 以外的編碼寫成；不會開啟該檔案。</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>無法讀取檔案 %1：暫存資料夾 %2 無法容納讀取所用的副本（%3）。</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>檔案 %1 太大，無法讀取：其模型在讀取時超過 %2 位元組；不會開啟該檔案。</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>無法寫入暫存檔案 %1：%2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>標準灰</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>標準白</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>韌性灰</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>標準黑</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>標準透明</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>標準米色</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>標準藍</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>高精細灰</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>高精細白</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>水洗灰</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>水洗白</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>水洗黑</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>柔性黑</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>可鑄造蠟</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>可鑄造綠</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>彈性透明</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>牙科模型米色</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>牙科模型灰</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>牙科牙齦粉</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>牙科托盤藍</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>牙科導板透明</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>牙科鑄造橙</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>類 ABS 灰</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>類 ABS 白</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>類 ABS 黑</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>耐高溫琥珀色</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>珠寶鑄造紅</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>珠寶鑄造紫</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>工程韌性白</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>工程耐用灰</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>植物基綠</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>植物基米色</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>膚色</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>通用灰</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>通用白</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>通用黑</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>通用透明</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>通用藍</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>通用紅</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>通用黃</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>通用綠</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>快速灰</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>快速白</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>韌性黑</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>精密灰</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>精密米色</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>精密透明</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[自訂材料]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>邊距</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>牙科模型米色</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>牙科模型灰</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>可鑄造蠟</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>可鑄造綠</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>高精細灰</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>韌性灰</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>珠寶鑄造紅</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>珠寶鑄造紫</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>切割完成後，新模型將保持在原來的位置，
不再自動移開。</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>不支援的檔案類型</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>按住 Ctrl 鍵並以滑鼠左鍵拖曳，可新增交叉連接或斜支撐。</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>按住 Ctrl 鍵並以滑鼠左鍵框選，可刪除區域內的支撐。</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>按一下滑鼠左鍵選取要編輯的支撐（按住 Ctrl 可多選），
按一下滑鼠右鍵編輯所選支撐。</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>僅對所選模型執行自動支撐或清除支撐。</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>用於決定模型表面上產生支撐的區域，
數值越大，與垂直方向夾角較小的模型表面
越不會新增支撐。</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>支撐與模型接觸部分的直徑。直徑越大，
支撐越牢固，但越難移除。</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>觸點斜面與垂直方向的夾角，角度越小，
觸點越長。</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>支柱的直徑，直徑越大，支撐越牢固，
但越難移除。</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>底部支柱的直徑，底座直徑越大，支撐越容易附著在列印平台上，
但越難移除。</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>加粗部分底部的支撐高度，底座越高，
支撐底部越牢固，但越難移除。</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>支柱之間的間距，數值越小，支柱越密。</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>將模型抬升到輸入的抬升高度，再產生自動支撐。
0 表示不改變模型位置。</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>以斜桿連接相鄰支撐，使支撐更牢固、更穩定。</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>將部分支撐點與附近兩根支撐相連，不再有獨立的
支撐，藉此減少內部支撐並節省樹脂。</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>在支撐與模型接觸的末端新增球體，
使支撐與模型的連接更牢固。</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>球直徑越大，支撐與模型連接越牢固，
但列印後越難移除帶球的支撐。</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>僅在模型底部自動產生支撐。</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>決定模型的哪些部分屬於底部，即在哪個厚度
範圍內產生自動支撐。</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>僅產生可與列印平台接觸的支撐。</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>觸點斜面的長度。</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>內部支撐底部的接觸點數。</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>在指定的 Z 軸高度設定可變層高及比例，皆可透過在模型層高欄
按一下滑鼠右鍵，新增或刪除可變層高來修改。</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>設定可變層高相對於基礎層高的比例，
基礎層高在專家模式對話方塊中設定。</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>在指定模型高度新增可變層高及比例設定。</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>刪除指定模型高度的可變層高及比例設定。</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>增大(&amp;I)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>减小(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色调(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>亮度(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>红(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>绿(&amp;G)：</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>蓝(&amp;U)：</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Alpha 通道(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>HTML(&amp;H)：</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本颜色(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>自定义颜色(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>拾取屏幕颜色(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>上级目录</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>详细视图</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名(&amp;N)：</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>显示隐藏文件(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目录：</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近访问的位置</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>确定要删除“%1”吗？</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>复制链接地址(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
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
        <translation>关于 Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>连接打印机</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>设置切割平面</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>编辑支撑</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>文件列表</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>SVG 选项</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>打孔选项</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>抽壳选项</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>设置位置</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>设置旋转</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>保存新材料</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>保存新配置</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>设置尺寸</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>选择要加载的文件</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>选择机型</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>选择文件保存路径</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>支撑选项</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>设置视图</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>加载文件...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>全部保存...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>保存所选...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>清除最近的文件</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>清空撤销记录</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>选择悬空支撑</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>全部自动排列</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>镜像模型</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 镜像</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 镜像</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 镜像</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>排液孔</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>抽壳</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>多层堆叠</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>主视图</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>俯视图</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>仰视图</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左视图</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右视图</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>前视图</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>后视图</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>显示模型轮廓</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>显示模型切片轮廓</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>显示陡峭悬垂</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>仅显示支撑点</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>启用/禁用</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>设置悬垂阈值</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>帮助内容</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>首次运行向导</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>模型分享</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>放到平台</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>分别放到平台</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>英寸-&gt;毫米</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>毫米-&gt;英寸</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>开始切割</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>使用右喷头</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>使用左喷头</translation>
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
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>模型选择</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>自动支撑</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>清除支撑</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>分离孔</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>清除孔</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>层操作</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>支架选项</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>清除支柱</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>添加/删除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>另存为新项</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>更多选项 &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>模型居中</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>高模型居中</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>X 侧</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Y 侧</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>鼠标绘制</translation>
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
        <translation>保持部件原位</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>预计打印时间</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>预计材料用量</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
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
        <translation>层数</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>底层层数</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光时间</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>底层曝光时间</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>打印机状态</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>预热</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>归零中</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>打印进度</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>打印控制</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>正在切割模型...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>正在分离孔...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>正在生成支撑结构...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>正在进行添加支撑的预处理...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>正在对所选模型抽壳...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>正在加载文件</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在保存文件</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>正在传输打印文件...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>正在切片模型...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>正在修复模型...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>保存成功， </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>切片成功， </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>选择打印机</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>选择串口</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP 地址（端口）</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>我想要</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>切片完成后打印</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>材料类型</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>输入新材料的名称</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>层高</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>基础时间</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>附着层数</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>附着时间</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>渐变时间层数</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>尺寸调整</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>X 调整</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Y 调整</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>轮廓补偿</translation>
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
        <translation>光强</translation>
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
        <translation>斜边</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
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
        <translation>支撑与模型间距</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>在底筏上刻模型名称</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>支撑类型</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>柱状</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>选择配置</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>输入新配置的名称</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>悬垂阈值</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>抬升高度</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>交叉连接</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Y 形连接</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>支柱尺寸</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>触点直径</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>触点角度</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>支柱直径</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>支柱间距</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>底座直径</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>底座高度</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>主干尺寸</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>主干直径</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>主干底座直径</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>主干底座高度</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>启用触点球</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>触点球直径</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>仅底部支撑</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>底部厚度</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>仅外部</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;不同值&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>底座接触点数</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>支撑顶部</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>支撑中部</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>支撑底部</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>支撑底座</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>触点长度</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>底部直径</translation>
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
        <translation>平台形状</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>六边形镂空</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>支柱</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>顶部直径</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>顶部高度</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>底部高度</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>圆台</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>长方体</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>孔深</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>孔径</translation>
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
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>保留减去的部分</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>添加新层</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>删除当前层</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>复制当前层</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>添加/删除层高</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>添加层高</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>删除层高</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>自动排列新导入的模型</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>合并新导入的项目文件</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>启动后检查更新</translation>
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
        <translation>字体大小</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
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
        <translation>SVG 渲染模式</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>精确</translation>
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
        <translation>位</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>版权所有 2026 Lumivexaline。保留所有权利。</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>反馈内容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>发送日志文件</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>您的邮箱</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>选择附件</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>正在发送反馈...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>正在检查网络连接...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>请先选择机型。您可以通过菜单栏的 [打印]-&gt;[机型] 更改机型。</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>未选择模型，请选择要编辑的模型。</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>贴面到平台</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>分别旋转</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>模型间距</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>较高的模型放在中间</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>等比缩放</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>生成支撑时出错！</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>“抬升高度”参数已修改。自动支撑前需要删除已有的支撑。是否继续？</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>访问服务器时出错。</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>清空后将无法撤销或重做之前的步骤。确定要清空撤销记录吗？</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>是否中止打印？</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>正在保存文件，是否中止？</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>正在切片，是否中止？</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>正在打印，是否中止？</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>是否断开打印机连接？</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>如果带孔模型抽壳成功，孔将被移除。确定要这样做吗？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>文件 %1 已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>如果将带有孔信息的模型保存为 %1，部件将不带孔信息保存。确定要这样做吗？</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>如果将带支撑的模型保存为 %1，重新加载后 Lumivexaline 将无法区分原始模型和支撑，可能会降低打印质量。确定要这样做吗？</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>确定要删除材料“%1”吗？</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>确定要删除配置“%1”吗？</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>网络错误！</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>连接失败！</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>切割模型时出错！</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 的名称长度已达到 36 字节的上限，请缩短名称并重新加载文件后再打印。</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>文件名超过 36 字节，无法通过 USB 或 Wi-Fi 发送到 3D 打印机。是否将名称缩短为 %1？</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>打印文件超出打印范围，打印机无法打印。 </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>此 SVG 文件过于复杂，已自动简化，以避免显示卡顿和占用过多内存。如有需要，可以在 SVG 选项中更改显示精度。</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>输入的材料名称无效。</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>输入的配置名称无效。</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>加载文件失败</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>不支持一次打开多个文件，STL、OBJ、3MF 或 SLC 文件除外。</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>打印机忙，等待中...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>分离孔时出错！</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>已存在同名材料。</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>模型存在错误。您可以</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>尺寸调整后模型超出最大打印尺寸，是否继续切片？</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>此模型不在平台上，是否将其放到平台上？</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>有模型不在平台上，是否继续切片？</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>添加底筏后高度超限，确定要继续切片吗？</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>没有可用的切割平面。请先用鼠标绘制平面，再使用切割功能。</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>没有可用的打印机。</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>文件丢失，或找不到可打开 %1 文件的应用程序。</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>内存不足！可以尝试点击 [编辑]--[清空撤销记录] 释放内存。</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>已存在同名配置。</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>自动支撑前是否删除已添加的支撑？</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>关闭前是否保存对此文件的更改？</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>现在将支撑保存到此文件吗？</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>模型已修复。</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>添加支撑的预处理过程中出错。</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>对所选模型抽壳时出错。</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>无法删除文件 %1。请使用其他文件名重试。</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>修复模型时出错！</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>保存文件失败</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>场景中没有任何内容，请加载模型后再次点击打印。</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>发送打印文件时出错！</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>切片时出错！</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>您使用的已是最新版本的 Lumivexaline。</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>Lumivexaline 有新版本可用，是否下载？</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>支撑结构生成完成。</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>上一个任务正在进行，等待中...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>打印机 TF 卡空间不足。</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>显卡仅支持旧版 OpenGL。建议更新驱动程序，使其支持 OpenGL 2.1 或更高版本。</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>带支撑的模型不支持贴面到平台功能。</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>抽壳成功！</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>配置导入成功！</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>配置导入失败！</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>反馈标题不能为空。</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>反馈内容不能为空。</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>反馈标题过长，不能超过 %1 字节。</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>反馈内容过长，不能超过 %1 字节。</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>附件不能超过 %1 个。</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>附件大小不能超过 %1M。</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>发送反馈时出错。</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>感谢您的宝贵建议，我们会根据您的建议进行改进。</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>确定要终止发送反馈吗？</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>您可以通过菜单栏的 [打印]-&gt;[机型] 更改机型。</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>双击模型表面，使其贴合打印平台。</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>勾选此项后，每个模型将绕自身中心旋转。</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>文件 %1 的类型无法在此打开。</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>此机型不接受 %1 文件：打印文件将写为 %2。</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>文件 %1 只包含其文件头声明的 %3 个三角形中的 %2 个；仅打开了这些三角形。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>文件 %1 包含超过 %2 个对象，超出可打开的数量。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>文件 %1 包含超过 %2 个三角形，超出可打开的数量。</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>文件 %1 已损坏，或不是该类型的模型文件。</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>模型未完全修复。剩余：%1 条开放边，%2 个游离面，%3 条被两个以上的面或方向相反的面共享的边。</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>未配置更新服务器，无法检查更新。</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>未配置反馈邮件账户，无法发送反馈。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>文件 %1 包含超过 %2 个条目，超出了可以打开的数量。</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>文件 %1 不含任何表面：其所有面都不覆盖面积，因此没有可显示或打印的内容。</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>文件 %1 包含大于 %2 字节的部分，超出了可以打开的大小。</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>文件 %1 包含长于 %2 个字符的文本或标记，超出了可以打开的长度。</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>文件 %1 超出了可检查的范围：有顶点距原点超过 %2 mm，因此无法得知其模型是否封闭。</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>文件 %1 中部件嵌套部件超过 %2 层，超出可打开的范围。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>文件 %1 除模型外包含超过 %2 个字符的内容，超出可打开的范围。</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>文件 %1 包含超过 %2 个顶点，超出其三角形可使用的数量；不会打开该文件。</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>文件 %1 将模型放置在可显示的坐标范围之外；不会打开该文件。</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>文件 %1 包含其格式不允许的文档类型声明；不会打开该文件。</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>文件 %1 使用 UTF-8 或 UTF-16 以外的编码写成；不会打开该文件。</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>无法读取文件 %1：临时文件夹 %2 无法容纳读取所用的副本（%3）。</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>文件 %1 太大，无法读取：其模型在读取时超过 %2 字节；不会打开该文件。</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>无法写入临时文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>标准灰</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>标准白</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>韧性灰</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>标准黑</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>标准透明</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>标准米色</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>标准蓝</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>高精细灰</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>高精细白</translation>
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
        <translation>可铸造蜡</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>可铸造绿</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>弹性透明</translation>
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
        <translation>牙科牙龈粉</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>牙科托盘蓝</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>牙科导板透明</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>牙科铸造橙</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>类 ABS 灰</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>类 ABS 白</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>类 ABS 黑</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>耐高温琥珀色</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>珠宝铸造红</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>珠宝铸造紫</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>工程韧性白</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>工程耐用灰</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>植物基绿</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>植物基米色</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>肤色</translation>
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
        <translation>通用蓝</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>通用红</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>通用黄</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>通用绿</translation>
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
        <translation>韧性黑</translation>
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
        <translation>[自定义材料]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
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
        <translation>可铸造蜡</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>可铸造绿</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>高精细灰</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>韧性灰</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>珠宝铸造红</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>珠宝铸造紫</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>切割完成后，新模型将保持在原来的位置，
不再自动移开。</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>不支持的文件类型</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>按住 Ctrl 键并按住鼠标左键拖动，可添加交叉连接或斜支撑。</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>按住 Ctrl 键并按住鼠标左键框选，可删除区域内的支撑。</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>单击鼠标左键选择要编辑的支撑（按住 Ctrl 可多选），
单击鼠标右键编辑所选支撑。</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>仅对所选模型执行自动支撑或清除支撑。</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>用于确定模型表面上生成支撑的区域，
数值越大，与竖直方向夹角较小的模型表面
越不会添加支撑。</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>支撑与模型接触部分的直径。直径越大，
支撑越牢固，但越难去除。</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>触点斜面与竖直方向的夹角，角度越小，
触点越长。</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>支柱的直径，直径越大，支撑越牢固，
但越难去除。</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>底部支柱的直径，底座直径越大，支撑越容易粘在打印平台上，
但越难去除。</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>加粗部分底部的支撑高度，底座越高，
支撑底部越牢固，但越难去除。</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>支柱之间的间距，数值越小，支柱越密。</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>将模型抬升到输入的抬升高度，再生成自动支撑。
0 表示不改变模型位置。</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>用斜杆连接相邻支撑，使支撑更牢固、更稳定。</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>将部分支撑点与附近两根支撑相连，不再有独立的
支撑，从而减少内部支撑、节省树脂。</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>在支撑与模型接触的末端添加球体，
使支撑与模型的连接更牢固。</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>球直径越大，支撑与模型连接越牢固，
但打印后越难去除带球的支撑。</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>仅在模型底部自动生成支撑。</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>确定模型的哪些部分属于底部，即在哪个厚度
范围内生成自动支撑。</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>仅生成可与打印平台接触的支撑。</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>触点斜面的长度。</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>内部支撑底部的接触点数。</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>在指定的 Z 轴高度设置可变层高及比例，均可通过右键单击
模型层高列来添加或删除可变层高进行修改。</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>设置可变层高相对于基础层高的比例，
基础层高在专家模式对话框中设置。</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>在指定模型高度添加可变层高及比例设置。</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>删除指定模型高度的可变层高及比例设置。</translation>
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

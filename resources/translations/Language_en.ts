<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MarkSettingsWidget</name>
    <message>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkTipDialog</name>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预估时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计时时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量打标</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NqProcessBar</name>
    <message>
        <source>NqProcessBar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StelvinWidget</name>
    <message>
        <source>流水线移动...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StelvinWidget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>群组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分离群组</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>组合对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分离对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩阵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>填充</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对齐方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>折线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多边形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>固定文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矢量图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原始大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示标尺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示网格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示辅助线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矫正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>激光器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网络通讯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>串口通信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喷码参数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>升级固件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设备配置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出日志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矫正偏移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>葡萄牙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西班牙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>法语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>德语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>意大利语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标刻设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发送预览数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览(F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成加工数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始加工(F2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂停</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有对象被选取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格:关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辅助线:关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象被选取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标: (%1, %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格: 开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格: 关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辅助线: 开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辅助线: 关</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矫正偏移设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>毫米 (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>像素 (px)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X 方向偏移:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y 方向偏移:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>葡萄牙语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西班牙语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言切换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定要切换到 %1 吗？
应用将在重启后使用新语言。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重启应用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言设置已保存。请重启应用使更改生效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取工程</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

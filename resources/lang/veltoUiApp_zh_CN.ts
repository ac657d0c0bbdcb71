<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>允许此用户使用音箱</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>此用户无法打开音箱的串口，而且此电脑上没有安装可以授予此权限的辅助程序。请在终端中执行以下任一操作，然后选择“再次检查”。</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>从源代码文件夹安装音箱的访问规则（sudo 会询问您的密码），然后拔下音箱并重新插上：</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>或者将此用户加入“dialout”组，然后注销并重新登录：</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>音箱的串口仍然拒绝此用户。请运行上面的任一命令，然后选择“再次检查”。</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>安装访问规则的命令</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>将此用户加入 dialout 组的命令</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>复制安装访问规则的命令</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>复制将此用户加入 dialout 组的命令</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>命令已复制。</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>如需手动连接，请在下方输入 IP 网络设置。</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP：</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>自动获取 IP 地址</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>使用静态 IP 地址</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>网关 IP：</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1：</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>格式无效</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2：</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>代理服务器：</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>代理端口：</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>请输入地址，例如 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>请输入子网掩码，例如 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>这是网络本身的地址</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>这是网络的广播地址</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>网关必须位于同一子网中</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>网关不能是音箱自身的地址</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>请输入服务器名称或地址，不要包含 http:// 或空格</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>请输入 1 到 65535 之间的端口</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>将发送：自动分配 IP (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>将发送：IP %1，掩码 %2，网关 %3，DNS %4，%5，代理 %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>无</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>将发送：IP %1，掩码 %2，网关 %3，DNS %4，%5，不使用代理</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>要解决此问题，请断开 Halvex Tavrin Air 与电脑的连接，然后拔下 Tavrin Air 的电源。如果装有电池，请取下电池，然后重新装上。
接下来，退出本应用程序并重新启动，然后按照说明设置您的音箱。 </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>发生错误</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>请连接电源</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>要继续，请使用随附的电源适配器将音箱连接到交流电源。</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>未找到音箱。请通过 USB 连接音箱，或用 --port 指定其端口。</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>连接了多个音箱。请用 --serial 或 --port 选择一个：</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>音箱没有响应。请拔下后重新插入，然后重试。</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>无法打开端口 %1：%2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>无效的值：%1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>未找到网络 %1。对于隐藏网络，请指定 --security。</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>已连接到 %1。</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>音箱无法加入 %1。请检查密码。</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>音箱软件已是最新版本。</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>音箱软件已更新。</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>更新失败。请稍后重试。</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>命令行上从不接受密码。请使用 --passphrase-file 文件 或 --passphrase-stdin。</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>正在等待下一个音箱…（按 Ctrl+C 停止）</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>正在下载更新… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>正在安装更新… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>设置已发送；不等待连接。</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>音箱未连接到 Wi-Fi 网络，因此无法更新。请先使用 tavrin-air-cli setup 进行设置。</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>网络 %1 需要密码。请使用 --passphrase-file 文件 或 --passphrase-stdin 提供。</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>原因未知。</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>该端口已不存在。请重新插入音箱。</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>此用户无权使用该端口。请用 Tavrin Air Wi-Fi 设置程序安装串口访问规则，或向管理员寻求帮助。</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>另一个程序正在使用该端口（%1）。请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>残留的锁文件占用了该端口。请重新启动电脑，或请管理员删除该锁文件。</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>该端口属于此电脑的另一位用户。请拔下音箱后重新插入，或请该用户注销。</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>电脑尚未设置音箱的串口。请让管理员检查 USB 串口驱动程序。</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>另一个驱动程序占用了音箱。请关闭可能使用音箱的程序，然后拔下音箱并重新插入。</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>另一个程序正在使用该端口。请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>产品 ID</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>协议版本</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>电池</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>音频模块</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>网络</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>电量低</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>正常</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>已连接</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>未连接</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>就绪</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>未就绪</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>信号强度</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>信号格</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>信道</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>安全类型</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>加密方式</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>网络</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>密码文件 %1 并非只属于您：它属于其他用户，或其他人可以读取它。未发送任何内容。请将其设为您自己的私有文件 (chmod 600 %1)，然后重试。</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>用法：%1 [选项] 命令</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>无需窗口，设置通过 USB 连接的 Tavrin Air 音箱。</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>找到的每个音箱及其标识和状态</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>音箱能看到的 Wi-Fi 网络</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>将音箱连接到 Wi-Fi 网络</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>更新音箱的软件</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>%1 命令的选项：</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>使用 %1 上的音箱，无论其 USB 标识如何（可重复）。</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>使用具有此序列号的音箱。</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>在标准输出上打印一个 JSON 文档。</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>等待插入音箱的秒数（默认为 10）。</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>网络的名称。</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>安全类型：none、wep、wpa 或 wpa2（默认：按扫描结果）。</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>加密方式：aes 或 tkip（默认：按扫描结果，否则 wpa2 用 aes，wpa 用 tkip）。</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>从 %1 读取密码或 WEP 密钥。</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>从标准输入读取密码或 WEP 密钥。</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>音箱的新名称；{serial} 和 {n} 会被替换。</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>静态 IP 地址（需要 --mask 和 --gateway）。</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>子网掩码。</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>网关地址。</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>首选 DNS 服务器。</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>备用 DNS 服务器。</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>代理服务器。</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>等待音箱加入网络的秒数（默认为 180）。</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>不等待音箱加入网络。</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>逐个设置音箱，直到按下 Ctrl+C。</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>从不接受以参数形式提供的密码或密钥：请使用 --passphrase-file 或 --passphrase-stdin。</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>退出码：</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>用法错误</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>没有音箱</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>音箱无响应或已断开</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>加入网络失败（超时、密码错误）</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>输入无效</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>无法访问端口</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>已中断（Ctrl+C）</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>已终止（SIGTERM）</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>加密方式</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>主机:端口</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>请指定一个命令：%1、%2、%3 或 %4。</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>未知命令：%1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 需要一个秒数。</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 属于 %2 命令。</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>%1 命令需要 %2。</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 可取 none、wep、wpa 或 wpa2。</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 可取 aes 或 tkip。</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>请指定 %1 或 %2，不能同时指定。</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1、%2、%3 和 %4 需要 %5。</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 需要 %2 和 %3。</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 需要 %2。</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 会在每个音箱插入时逐个处理；请去掉 %2。</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>未知选项：%1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>%1 后缺少值。</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>%1 后有意外的值。</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>请尝试“%1 --help”以获取更多信息。</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>使用此电脑所连接的 Wi-Fi 网络，并采用音箱看到的安全类型。</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>从 NetworkManager 获取此电脑 Wi-Fi 网络已保存的密码。从不提示输入。</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>此电脑的网络</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>此电脑以 5 GHz 连接到 %1；音箱只能加入 2.4 GHz 网络。请选择路由器的 2.4 GHz 网络名称。</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 是隐藏网络：请选择“其他…”，名称会自动填入。</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>音箱暂时看不到 %1。请将音箱移近路由器；列表会自动刷新。</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>使用此电脑的密码</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>此电脑未共享密码；请自行输入。</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager 未报告此电脑的 Wi-Fi 网络。</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager 拒绝共享此电脑网络已保存的密码。</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager 中没有此电脑网络已保存的密码。</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>将通过 USB 连接的 Tavrin Air 音箱连接到您的 Wi-Fi 网络。</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>显示版本。</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>使用 %1 上的音箱，无论其 USB 标识如何（可重复）。</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>路径</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>开发者选项：</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>将串口通信记录到 ~/Desktop/veltolog（密码已隐藏）。</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>将两个 USB 转串口适配器视为音箱。</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>您的音箱已设置完成</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;现在可以拔下 USB 线缆了。&lt;/p&gt;
&lt;p&gt;使用 AirPlay：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;将您的 iPod touch、iPad 或 iPhone 连接到同一 Wi‑Fi 网络。&lt;/li&gt;
&lt;li&gt;在设备上打开音乐应用。&lt;/li&gt;
&lt;li&gt;将音乐应用中的音量滑块移到刻度的下三分之一范围内。&lt;/li&gt;
&lt;li&gt;轻点 AirPlay 图标。&lt;/li&gt;
&lt;li&gt;在音箱列表中选择 Tavrin Air 系统。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;点击此处&lt;/a&gt;注册您的产品。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>添加其他音箱</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>您的音箱已设置完成</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;现在可以拔下 USB 线缆了。&lt;/p&gt;
&lt;p&gt;使用 AirPlay：&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;将您的 iPod touch、iPad 或 iPhone 连接到同一 Wi‑Fi 网络。&lt;/li&gt;
&lt;li&gt;在设备上打开音乐应用。&lt;/li&gt;
&lt;li&gt;将音乐应用中的音量滑块移到刻度的下三分之一范围内。&lt;/li&gt;
&lt;li&gt;轻点 AirPlay 图标。&lt;/li&gt;
&lt;li&gt;在音箱列表中选择 Tavrin Air 系统。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;点击此处&lt;/a&gt;注册您的产品。&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>添加其他音箱</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>无法连接到您的网络。密码可能不正确。请重新输入密码后重试，或尝试其他网络。</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>关闭此消息。设置屏幕将再次打开，您可以重新输入密码或选择其他网络。</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>串口访问规则安装失败。</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>安装音箱的串口访问规则时出现问题。请联系 Halvex 产品支持部门。</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>请拔下音箱并重新插上</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>音箱的串口访问规则已成功安装。请拔下音箱并重新插上，然后再次运行本程序以继续。</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>稍后重新连接</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>立即重新连接</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>串口访问规则已安装</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>本程序现在可以使用音箱了。如果音箱已连接但设置程序找不到它，请拔下音箱后重新插入。</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>继续</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>输入文本：</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>返回的文本：</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>音箱已加入网络。</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>音箱无法加入网络。</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>音箱软件已更新。</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>音箱软件已是最新版本。</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>音箱软件更新失败。</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>显示</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>同意</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>本程序的许可协议。请使用方向键和翻页键阅读。</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>返回语言选择。</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>接受许可协议并继续设置。</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>zh_CN</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>正在安装音箱的串口访问规则，请稍候…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>串口访问规则已在安装中。</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>此电脑缺少安装串口访问规则的工具。请从安装包重新安装 Tavrin Air Wi‑Fi 设置程序。</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>管理员密码请求已被关闭，因此未安装串口访问规则。</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>此用户无权安装串口访问规则。请联系电脑的管理员。</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>无法安装串口访问规则。</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>音箱名称</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>输入网络密码</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>请在下方输入您的 Wi‑Fi 网络信息。如果您有多台 Tavrin Air，请为其取一个便于识别的唯一名称，例如“Halvex 客厅音箱”。</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>安全类型</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>输入 Wi‑Fi 网络名称</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>无法发送这些设置：请输入网络名称并选择其安全类型，然后再次按“连接”。</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>多个 USB 连接</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>检测到多个 USB 连接。一次只能设置一台 Tavrin Air 系统。请拔下多余的 Halvex 系统。</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>请选择您的网络，并在下方输入网络密码。如果您有多台 Tavrin Air，请为其取一个便于识别的唯一名称，例如“Halvex 客厅音箱”。</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>音箱名称</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>选择 Wi‑Fi 网络</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>输入网络密码</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>密码至少需要 8 个字符。</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>密码太长：最多 63 个字符（带重音的字母和中文等非拉丁字符按两个或更多计算），或正好 64 位十六进制数字。</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>WEP 密钥为 5 或 13 个字符，或 10 或 26 位十六进制数字（0–9、A–F）。</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>密码中包含换行符或其他不可见字符。请重新输入。</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>此网络名称无法按接收时的原样发送回音箱，因此无法从此处让音箱连接该网络。请选择其他网络。</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>无法发送这些设置：请输入网络名称并选择其安全类型，然后再次按“连接”。</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>使用与 %1 相同的网络和密码</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>要继续，请使用随附的 USB 线缆将 Tavrin Air 系统连接到这台电脑。请确保 Tavrin Air 系统已接通电源。如果 USB 线缆已经连接，请尝试将其断开后重新连接。</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB 连接已断开</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB 连接</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>要继续，请使用随附的 USB 线缆将 Tavrin Air 系统连接到这台电脑。请确保 Tavrin Air 系统已接通电源。如果 USB 线缆已经连接，请尝试将其断开后重新连接。</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>无法打开音箱的串口</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>另一个程序正在使用音箱的串口。请关闭下面列出的程序；串口一旦空闲，设置将自动继续。</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>另一个程序正在使用音箱的串口，但无法确定是哪一个。请关闭可能使用该串口的其他程序，例如终端或串口工具；串口一旦空闲，设置将自动继续。</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>音箱的串口被残留的锁文件占用。请重新启动电脑，或请管理员删除该锁文件。</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>音箱的串口属于此电脑的另一位用户。请拔下音箱后重新插入，或请该用户注销。</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>音箱已连接，但电脑尚未设置它的串口。请拔下音箱后重新插入。如果仍然不行，请让管理员检查电脑的 USB 串口驱动程序。</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>音箱已连接，但被另一个驱动程序占用。请关闭可能使用它的程序，然后拔下音箱并重新插入。</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>无法打开音箱的串口。请拔下音箱后重新插入。</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>此用户无法使用音箱的串口。请拔下音箱并重新插上。如果仍然不行，请让管理员安装音箱的访问规则，或者将此用户加入“dialout”组（sudo usermod -aG dialout $USER）并重新登录。串口一旦可以打开，设置会自动继续。</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>允许访问</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>或者从源代码文件夹安装访问规则，然后拔下音箱并重新插上：</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>安装访问规则的命令</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>将音箱添加到网络</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; 设置程序</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>将音箱添加到网络</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>无</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>正在连接到您的网络。此过程最多可能需要 2 分钟，请稍候…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>正在取消连接…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>设置完成</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>正在下载更新…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>正在安装更新…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*必填</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>产品 ID：</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Tavrin Air 系统更新失败。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air 系统更新失败。您可以继续使用系统而不更新软件，也可以尝试重新运行更新。如果问题仍然存在，请联系 Halvex 产品支持部门。</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* 大写锁定已打开</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>网络：</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>电脑信息</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Tavrin Air 系统更新失败。请检查 Tavrin Air 系统与电脑之间的 USB 连接，然后尝试重新运行更新。如果问题仍然存在，请联系 Halvex 产品支持部门。</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>信号强度：</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>信道：</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>操作系统：</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>总内存 (MB)：</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>可用内存 (MB)：</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>名称, 信道号, 信号强度</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>未连接到 Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC 地址：</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>音频模块版本：</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>信号电平 (RSSI, dBm)：</translation>
    </message>
    <message>
        <source>01204</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdateDialog</name>
    <message>
        <source>01287</source>
        <translation>要在音箱更新时退出吗？</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>音箱会自行完成软件更新。在其重新启动之前，请保持通电。如果现在退出，本程序将不再跟踪此次更新，也无法告诉您更新结果。</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>继续跟踪</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>请选择您的语言。</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>本程序可以显示的语言。请用方向键选择一种语言，然后按“确定”。</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>以所选语言显示设置程序并继续。</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>通过 USB 连接的 Tavrin Air 音箱正在加入网络或更新软件。</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>音箱的地址：%1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>音箱与此电脑在同一网络中。</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>音箱不在此电脑的网络中：音箱的地址是 %1，此电脑在 %2（%3）中。</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>本次设置的音箱</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>复制列表</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>开发者工具</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet 代理超时（秒）</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>已输入的 Bramlet 代理超时：</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto 屏幕选择器</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>禁用对话框</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>启用对话框</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>查看 Velto 消息</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>1 到 99 之间的整数秒。按 Enter 应用；其他值将被忽略。</translation>
    </message>
</context>
<context>
    <name>SwooshWidget</name>
    <message>
        <source>00089</source>
        <translation>Halvex.com</translation>
    </message>
    <message>
        <source>00090</source>
        <translation>故障排除</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>支持</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>无需更新软件</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>您的 Tavrin Air 系统已是最新版本。您可以开始使用系统，或将其他音箱添加到网络。</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>正在更新 Tavrin Air 系统软件</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>此过程最多可能需要 5 分钟。请勿断开 Tavrin Air 系统与电脑或电源的连接。</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>软件更新成功</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air 系统已成功更新。您可以开始使用系统，或设置其他音箱。</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>软件更新失败</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air 系统更新失败。您可以继续使用系统而不更新软件，也可以尝试重新运行更新。如果问题仍然存在，请联系 Halvex 产品支持部门。</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto 消息</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>保存 Velto 消息</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>无法将消息保存到 %1。</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>将显示的行写入文件，密码已隐藏。</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>该文件是属于其他用户的链接。请选择其他名称。</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>您必须更新设置程序软件才能继续。请访问 &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; 下载最新版本。</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>需要更新软件</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>正在搜索无线网络…</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>อนุญาตให้ผู้ใช้นี้ใช้ลำโพง</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>ผู้ใช้นี้ไม่สามารถเปิดพอร์ตอนุกรมของลำโพงได้ และคอมพิวเตอร์เครื่องนี้ไม่มีโปรแกรมช่วยที่ติดตั้งไว้ซึ่งจะอนุญาตได้ ให้ทำอย่างใดอย่างหนึ่งต่อไปนี้ในเทอร์มินัล แล้วเลือก "ตรวจสอบอีกครั้ง"</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>ติดตั้งกฎการเข้าถึงของลำโพงจากโฟลเดอร์ซอร์ส (sudo จะถามรหัสผ่านของคุณ) แล้วถอดลำโพงออกและเสียบกลับเข้าไปใหม่:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>หรือเพิ่มผู้ใช้นี้ในกลุ่ม "dialout" แล้วออกจากระบบและเข้าสู่ระบบใหม่:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>พอร์ตอนุกรมของลำโพงยังคงปฏิเสธผู้ใช้นี้ ให้เรียกใช้คำสั่งใดคำสั่งหนึ่งข้างต้น แล้วเลือก "ตรวจสอบอีกครั้ง"</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>ตรวจสอบอีกครั้ง</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>คำสั่งที่ติดตั้งกฎการเข้าถึง</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>คำสั่งที่เพิ่มผู้ใช้นี้ในกลุ่ม dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>คัดลอกคำสั่งที่ติดตั้งกฎการเข้าถึง</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>คัดลอกคำสั่งที่เพิ่มผู้ใช้นี้ในกลุ่ม dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>คัดลอกคำสั่งแล้ว</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>หากต้องการเชื่อมต่อด้วยตนเอง ให้ป้อนการตั้งค่าเครือข่าย IP ของคุณด้านล่าง</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>กำหนด IP อัตโนมัติ</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>กำหนด IP แบบคงที่</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>ซับเน็ตมาสก์:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>IP ของเกตเวย์:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>รูปแบบไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>พร็อกซีเซิร์ฟเวอร์:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>พอร์ตพร็อกซี:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>ป้อนที่อยู่ เช่น 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>ป้อนซับเน็ตมาสก์ เช่น 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>นี่คือที่อยู่ของเครือข่ายเอง</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>นี่คือที่อยู่บรอดแคสต์ของเครือข่าย</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>เกตเวย์ต้องอยู่ในซับเน็ตเดียวกัน</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>เกตเวย์ต้องไม่ใช่ที่อยู่ของลำโพงเอง</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>ป้อนชื่อเซิร์ฟเวอร์หรือที่อยู่ โดยไม่มี http:// หรือช่องว่าง</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>ป้อนพอร์ตตั้งแต่ 1 ถึง 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>สิ่งที่จะส่ง: กำหนด IP อัตโนมัติ (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>สิ่งที่จะส่ง: IP %1, มาสก์ %2, เกตเวย์ %3, DNS %4, %5, พร็อกซี %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>สิ่งที่จะส่ง: IP %1, มาสก์ %2, เกตเวย์ %3, DNS %4, %5, ไม่ใช้พร็อกซี</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>หากต้องการแก้ไขปัญหานี้ ให้ถอด Halvex Tavrin Air ออกจากคอมพิวเตอร์ แล้วถอดปลั๊กไฟของ Tavrin Air หากมีการใส่แบตเตอรี่ไว้ ให้ถอดแบตเตอรี่ออกแล้วใส่กลับเข้าไปใหม่
จากนั้นออกจากแอปพลิเคชันนี้แล้วเปิดใหม่อีกครั้ง และทำตามคำแนะนำเพื่อตั้งค่าลำโพงของคุณ </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>เกิดข้อผิดพลาด</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>เชื่อมต่อแหล่งจ่ายไฟ</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>หากต้องการดำเนินการต่อ โปรดเชื่อมต่อลำโพงเข้ากับไฟ AC โดยใช้อะแดปเตอร์ไฟที่ให้มา</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>ไม่พบลำโพง เสียบลำโพงทาง USB หรือระบุพอร์ตด้วย --port</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>มีลำโพงเชื่อมต่ออยู่หลายตัว เลือกหนึ่งตัวด้วย --serial หรือ --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>ลำโพงไม่ตอบสนอง ถอดออก เสียบใหม่ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>เปิดพอร์ต %1 ไม่ได้: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>ค่าไม่ถูกต้อง: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>ไม่พบเครือข่าย %1 สำหรับเครือข่ายที่ซ่อนอยู่ ให้ระบุ --security</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>เชื่อมต่อกับ %1 แล้ว</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>ลำโพงเชื่อมต่อกับ %1 ไม่ได้ ตรวจสอบรหัสผ่าน</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>ซอฟต์แวร์ของลำโพงเป็นรุ่นล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>อัปเดตซอฟต์แวร์ของลำโพงแล้ว</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>การอัปเดตล้มเหลว ลองอีกครั้งภายหลัง</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>ไม่รับรหัสผ่านทางบรรทัดคำสั่ง ใช้ --passphrase-file ไฟล์ หรือ --passphrase-stdin</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>กำลังรอลำโพงตัวถัดไป… (กด Ctrl+C เพื่อหยุด)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>กำลังเชื่อมต่อกับ %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>กำลังตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>กำลังดาวน์โหลดอัปเดต… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>กำลังติดตั้งอัปเดต… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>ส่งการตั้งค่าแล้ว ไม่รอการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>ลำโพงไม่ได้อยู่บนเครือข่าย Wi-Fi จึงอัปเดตไม่ได้ ตั้งค่าลำโพงก่อนด้วย tavrin-air-cli setup</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>เครือข่าย %1 ต้องใช้รหัสผ่าน ระบุด้วย --passphrase-file ไฟล์ หรือ --passphrase-stdin</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>ไม่ทราบสาเหตุ</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>ไม่มีพอร์ตนี้อีกแล้ว โปรดเสียบลำโพงอีกครั้ง</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>ผู้ใช้นี้ใช้พอร์ตไม่ได้ โปรดติดตั้งกฎการเข้าถึงพอร์ตอนุกรมด้วยแอปตั้งค่า Wi-Fi สำหรับ Tavrin Air หรือขอความช่วยเหลือจากผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>โปรแกรมอื่นกำลังใช้พอร์ตอยู่ (%1) โปรดปิดโปรแกรมนั้นแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>พอร์ตถูกบล็อกโดยไฟล์ล็อกที่ค้างอยู่ โปรดรีสตาร์ทคอมพิวเตอร์ หรือขอให้ผู้ดูแลระบบลบไฟล์ล็อกนั้น</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>พอร์ตเป็นของผู้ใช้อื่นของคอมพิวเตอร์เครื่องนี้ โปรดถอดลำโพงออกแล้วเสียบใหม่ หรือขอให้ผู้ใช้คนนั้นออกจากระบบ</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>คอมพิวเตอร์ยังไม่ได้ตั้งค่าพอร์ตอนุกรมของลำโพง โปรดขอให้ผู้ดูแลระบบตรวจสอบไดรเวอร์ USB แบบอนุกรม</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>ไดรเวอร์อื่นครอบครองลำโพงอยู่ โปรดปิดโปรแกรมที่อาจใช้ลำโพง แล้วถอดลำโพงออกและเสียบใหม่</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>โปรแกรมอื่นกำลังใช้พอร์ตอยู่ โปรดปิดโปรแกรมนั้นแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>ที่อยู่ MAC</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>รหัสผลิตภัณฑ์</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>เวอร์ชันซอฟต์แวร์</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>เวอร์ชันโปรโตคอล</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>แบตเตอรี่</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>กำลังอัปเดต</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>โมดูลเสียง</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>ที่อยู่ IP</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>ไม่ใช่</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>ไม่ได้เชื่อมต่อ</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>พร้อม</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>ไม่พร้อม</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>ความแรงสัญญาณ</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>ขีด</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>ช่องสัญญาณ</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>ความปลอดภัย</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>การเข้ารหัส</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>ไฟล์รหัสผ่าน %1 ไม่ได้เป็นของคุณเพียงผู้เดียว: เป็นของผู้ใช้อื่น หรือผู้อื่นอ่านได้ ยังไม่ได้ส่งสิ่งใด โปรดทำให้เป็นของคุณและเป็นส่วนตัว (chmod 600 %1) แล้วลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>วิธีใช้: %1 [ตัวเลือก] คำสั่ง</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>ตั้งค่าลำโพง Tavrin Air ที่เสียบผ่าน USB โดยไม่ต้องเปิดหน้าต่าง</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>คำสั่ง:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>ลำโพงแต่ละตัวที่พบ พร้อมข้อมูลระบุตัวและสถานะ</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>เครือข่าย Wi-Fi ที่ลำโพงมองเห็น</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>เชื่อมต่อลำโพงกับเครือข่าย Wi-Fi</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>อัปเดตซอฟต์แวร์ของลำโพง</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>ตัวเลือก:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>ตัวเลือกของคำสั่ง %1:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>แสดงวิธีใช้นี้</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>แสดงเวอร์ชัน</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>ใช้ลำโพงที่ %1 ไม่ว่าข้อมูลระบุตัว USB จะเป็นอย่างไร (ระบุซ้ำได้)</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>ใช้ลำโพงที่มีหมายเลขซีเรียลนี้</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>พิมพ์เอกสาร JSON หนึ่งฉบับออกทางเอาต์พุตมาตรฐาน</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>จำนวนวินาทีที่รอให้เสียบลำโพง (ค่าเริ่มต้น 10)</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>ชื่อเครือข่าย</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>ประเภทความปลอดภัย: none, wep, wpa หรือ wpa2 (ค่าเริ่มต้น: ตามที่สแกนพบ)</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>การเข้ารหัส: aes หรือ tkip (ค่าเริ่มต้น: ตามที่สแกนพบ มิฉะนั้นใช้ aes สำหรับ wpa2 และ tkip สำหรับ wpa)</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>อ่านรหัสผ่านหรือคีย์ WEP จาก %1</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>อ่านรหัสผ่านหรือคีย์ WEP จากอินพุตมาตรฐาน</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>ชื่อใหม่ของลำโพง โดยจะแทนที่ {serial} และ {n} ให้</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>ที่อยู่ IP แบบคงที่ (ต้องใช้ --mask และ --gateway)</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>ซับเน็ตมาสก์</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>ที่อยู่เกตเวย์</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>เซิร์ฟเวอร์ DNS แรก</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>เซิร์ฟเวอร์ DNS ที่สอง</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>พร็อกซีเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>จำนวนวินาทีที่รอให้ลำโพงเชื่อมต่อกับเครือข่าย (ค่าเริ่มต้น 180)</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>ไม่ต้องรอให้ลำโพงเชื่อมต่อกับเครือข่าย</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>ตั้งค่าลำโพงทีละตัวต่อเนื่องกันจนกว่าจะกด Ctrl+C</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>จะไม่รับรหัสผ่านหรือคีย์เป็นอาร์กิวเมนต์ ใช้ --passphrase-file หรือ --passphrase-stdin</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>รหัสการออก:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>ใช้งานไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>ไม่มีลำโพง</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>ลำโพงไม่ตอบสนองหรือขาดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>เชื่อมต่อกับเครือข่ายไม่สำเร็จ (หมดเวลา รหัสผ่านไม่ถูกต้อง)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>อัปเดตไม่สำเร็จ</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>ข้อมูลป้อนเข้าไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>เข้าถึงพอร์ตไม่ได้</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>ถูกขัดจังหวะ (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>ถูกสั่งให้หยุด (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>พาธ</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>หมายเลขซีเรียล</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>ประเภท</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>การเข้ารหัส</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>มาสก์</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>โฮสต์:พอร์ต</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>ระบุคำสั่งหนึ่งคำสั่ง: %1, %2, %3 หรือ %4</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>ไม่รู้จักคำสั่ง: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 ต้องระบุจำนวนวินาที</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 เป็นตัวเลือกของคำสั่ง %2</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>คำสั่ง %1 ต้องใช้ %2</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 รับค่า none, wep, wpa หรือ wpa2</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 รับค่า aes หรือ tkip</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>ระบุ %1 หรือ %2 อย่างใดอย่างหนึ่ง ไม่ใช่ทั้งสองอย่าง</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 และ %4 ต้องใช้ %5</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 ต้องใช้ %2 และ %3</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 รับค่า %2</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 จะรับลำโพงทีละตัวเมื่อเสียบเข้ามา ให้เอา %2 ออก</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>ไม่รู้จักตัวเลือก: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>ไม่มีค่าหลัง %1</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>มีค่าที่ไม่คาดคิดหลัง %1</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>ลองใช้ '%1 --help' เพื่อดูข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>ใช้เครือข่าย Wi-Fi ที่คอมพิวเตอร์เครื่องนี้เชื่อมต่ออยู่ ด้วยระบบรักษาความปลอดภัยที่ลำโพงเห็น</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>ดึงรหัสผ่านที่บันทึกไว้ของเครือข่าย Wi-Fi ของคอมพิวเตอร์เครื่องนี้จาก NetworkManager โดยไม่ถามเลย</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>เครือข่ายของคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>คอมพิวเตอร์เครื่องนี้เชื่อมต่อกับ %1 ที่ 5 GHz แต่ลำโพงเชื่อมต่อได้เฉพาะเครือข่าย 2.4 GHz เท่านั้น โปรดเลือกชื่อเครือข่าย 2.4 GHz ของเราเตอร์</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 เป็นเครือข่ายที่ซ่อนอยู่ เลือก อื่นๆ… แล้วชื่อจะถูกกรอกไว้ให้</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>ลำโพงยังมองไม่เห็น %1 โปรดย้ายลำโพงให้ใกล้เราเตอร์มากขึ้น รายการจะรีเฟรชเอง</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>ใช้รหัสผ่านของคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>คอมพิวเตอร์เครื่องนี้ไม่ได้แชร์รหัสผ่าน โปรดพิมพ์รหัสผ่านเอง</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager ไม่ได้รายงานเครือข่าย Wi-Fi สำหรับคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager ปฏิเสธการแชร์รหัสผ่านที่บันทึกไว้ของเครือข่ายของคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager ไม่มีรหัสผ่านที่บันทึกไว้สำหรับเครือข่ายของคอมพิวเตอร์เครื่องนี้</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>วิธีใช้: %1 [ตัวเลือก]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>เชื่อมต่อลำโพง Tavrin Air ที่เสียบผ่าน USB เข้ากับเครือข่าย Wi-Fi ของคุณ</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>ตัวเลือก:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>แสดงวิธีใช้นี้</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>แสดงเวอร์ชัน</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>ใช้ลำโพงที่ %1 ไม่ว่าข้อมูลระบุตัว USB จะเป็นอย่างไร (ระบุซ้ำได้)</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>พาธ</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>ตัวเลือกสำหรับนักพัฒนา:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>บันทึกข้อมูลที่รับส่งผ่านพอร์ตอนุกรม (ซ่อนรหัสผ่าน) ลงใน ~/Desktop/veltolog</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>ยอมรับอะแดปเตอร์แปลง USB เป็นพอร์ตอนุกรมสองตัวให้เป็นลำโพง</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>ตั้งค่าลำโพงของคุณเรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;คุณสามารถถอดสาย USB ออกได้แล้ว&lt;/p&gt;
&lt;p&gt;วิธีใช้ AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;เชื่อมต่อ iPod touch, iPad หรือ iPhone ของคุณเข้ากับเครือข่าย Wi‑Fi เดียวกัน&lt;/li&gt;
&lt;li&gt;เปิดแอปเพลงบนอุปกรณ์ของคุณ&lt;/li&gt;
&lt;li&gt;เลื่อนแถบปรับระดับเสียงในแอปเพลงให้อยู่ในช่วงหนึ่งในสามส่วนล่างของสเกล&lt;/li&gt;
&lt;li&gt;แตะไอคอน AirPlay&lt;/li&gt;
&lt;li&gt;เลือกระบบ Tavrin Air ในรายการลำโพง&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;คลิกที่นี่&lt;/a&gt; เพื่อลงทะเบียนผลิตภัณฑ์ของคุณ&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>เพิ่มลำโพงอื่น</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>ตั้งค่าลำโพงของคุณเรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;คุณสามารถถอดสาย USB ออกได้แล้ว&lt;/p&gt;
&lt;p&gt;วิธีใช้ AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;เชื่อมต่อ iPod touch, iPad หรือ iPhone ของคุณเข้ากับเครือข่าย Wi‑Fi เดียวกัน&lt;/li&gt;
&lt;li&gt;เปิดแอปเพลงบนอุปกรณ์ของคุณ&lt;/li&gt;
&lt;li&gt;เลื่อนแถบปรับระดับเสียงในแอปเพลงให้อยู่ในช่วงหนึ่งในสามส่วนล่างของสเกล&lt;/li&gt;
&lt;li&gt;แตะไอคอน AirPlay&lt;/li&gt;
&lt;li&gt;เลือกระบบ Tavrin Air ในรายการลำโพง&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;คลิกที่นี่&lt;/a&gt; เพื่อลงทะเบียนผลิตภัณฑ์ของคุณ&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>เพิ่มลำโพงอื่น</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>ไม่สามารถเชื่อมต่อได้</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>ไม่สามารถเชื่อมต่อกับเครือข่ายของคุณได้ รหัสผ่านอาจไม่ถูกต้อง โปรดป้อนรหัสผ่านอีกครั้งแล้วลองใหม่ หรือลองใช้เครือข่ายอื่น</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>ปิดข้อความนี้ หน้าจอการตั้งค่าจะเปิดขึ้นอีกครั้งเพื่อให้คุณป้อนรหัสผ่านใหม่หรือเลือกเครือข่ายอื่น</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>ติดตั้งกฎการเข้าถึงพอร์ตอนุกรมไม่สำเร็จ</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>เกิดปัญหาในการติดตั้งกฎการเข้าถึงพอร์ตอนุกรมของลำโพง โปรดติดต่อฝ่ายสนับสนุนผลิตภัณฑ์ของ Halvex</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>ถอดสายลำโพงแล้วเสียบใหม่อีกครั้ง</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>ติดตั้งกฎการเข้าถึงพอร์ตอนุกรมของลำโพงเรียบร้อยแล้ว โปรดถอดสายลำโพงแล้วเสียบใหม่อีกครั้ง จากนั้นเรียกใช้โปรแกรมนี้อีกครั้งเพื่อดำเนินการต่อ</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>เชื่อมต่อใหม่ภายหลัง</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>เชื่อมต่อใหม่ทันที</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>ติดตั้งกฎการเข้าถึงพอร์ตอนุกรมแล้ว</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>โปรแกรมนี้ใช้ลำโพงได้แล้ว หากเสียบลำโพงอยู่แต่การตั้งค่าไม่พบลำโพง ให้ถอดลำโพงออกแล้วเสียบใหม่</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>ดำเนินการต่อ</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>ป้อนข้อความ:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>ข้อความที่ส่งกลับ:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>ล้าง</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>ลำโพงเชื่อมต่อเครือข่ายแล้ว</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>ลำโพงเชื่อมต่อเครือข่ายไม่ได้</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>อัปเดตซอฟต์แวร์ของลำโพงแล้ว</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>ซอฟต์แวร์ของลำโพงเป็นรุ่นล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>อัปเดตซอฟต์แวร์ของลำโพงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>แสดง</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>ข้อตกลงการอนุญาตใช้งาน</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>ยอมรับ</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>ข้อตกลงการอนุญาตใช้งาน</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>ข้อตกลงการอนุญาตใช้งานของโปรแกรมนี้ ใช้ปุ่มลูกศรและปุ่มเลื่อนหน้าเพื่ออ่าน</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>กลับไปที่การเลือกภาษา</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>ยอมรับข้อตกลงการอนุญาตใช้งานและดำเนินการตั้งค่าต่อ</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>th_TH</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>กำลังติดตั้งกฎการเข้าถึงพอร์ตอนุกรมของลำโพง โปรดรอสักครู่…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>กำลังติดตั้งกฎการเข้าถึงพอร์ตอนุกรมอยู่แล้ว</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>คอมพิวเตอร์เครื่องนี้ไม่มีเครื่องมือสำหรับติดตั้งกฎการเข้าถึงพอร์ตอนุกรม โปรดติดตั้งแอปตั้งค่า Wi‑Fi สำหรับ Tavrin Air ใหม่จากแพ็กเกจ</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>หน้าต่างขอรหัสผ่านผู้ดูแลระบบถูกปิด จึงไม่ได้ติดตั้งกฎการเข้าถึงพอร์ตอนุกรม</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>ผู้ใช้นี้ไม่ได้รับอนุญาตให้ติดตั้งกฎการเข้าถึงพอร์ตอนุกรม โปรดติดต่อผู้ดูแลระบบของคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>ไม่สามารถติดตั้งกฎการเข้าถึงพอร์ตอนุกรมได้</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>ชื่อลำโพง</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>ป้อนรหัสผ่านเครือข่ายของคุณ</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>ป้อนข้อมูลเครือข่าย Wi‑Fi ของคุณด้านล่าง หากคุณมี Tavrin Air มากกว่าหนึ่งเครื่อง ให้ตั้งชื่อที่ไม่ซ้ำกันเพื่อช่วยให้ระบุระบบได้ง่าย เช่น &quot;ลำโพง Halvex ห้องนั่งเล่น&quot;</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>ประเภทความปลอดภัย</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>ป้อนชื่อเครือข่าย Wi‑Fi ของคุณ</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>ไม่สามารถส่งการตั้งค่าเหล่านี้ได้: ป้อนชื่อเครือข่ายและเลือกการรักษาความปลอดภัย แล้วกด เชื่อมต่อ อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>มีการเชื่อมต่อ USB หลายรายการ</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>ตรวจพบการเชื่อมต่อ USB หลายรายการ คุณสามารถตั้งค่าระบบ Tavrin Air ได้ครั้งละหนึ่งเครื่องเท่านั้น โปรดถอดระบบ Halvex เครื่องอื่นออก</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>ย้อนกลับ</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>เลือกเครือข่ายของคุณและป้อนรหัสผ่านเครือข่ายด้านล่าง หากคุณมี Tavrin Air มากกว่าหนึ่งเครื่อง ให้ตั้งชื่อที่ไม่ซ้ำกันเพื่อช่วยให้ระบุระบบได้ง่าย เช่น &quot;ลำโพง Halvex ห้องนั่งเล่น&quot;</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>ชื่อลำโพง</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>เลือกเครือข่าย Wi‑Fi ของคุณ</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>ป้อนรหัสผ่านเครือข่ายของคุณ</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>รหัสผ่านต้องมีอย่างน้อย 8 ตัวอักษร</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>รหัสผ่านยาวเกินไป: ไม่เกิน 63 ตัวอักษร (ตัวอักษรที่มีเครื่องหมายและตัวอักษรไทยนับเป็นสองตัวขึ้นไป) หรือเลขฐานสิบหก 64 หลักพอดี</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>คีย์ WEP มี 5 หรือ 13 ตัวอักษร หรือเลขฐานสิบหก 10 หรือ 26 หลัก (0–9, A–F)</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>รหัสผ่านมีการขึ้นบรรทัดใหม่หรืออักขระที่มองไม่เห็น โปรดพิมพ์อีกครั้ง</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>ไม่สามารถส่งชื่อเครือข่ายนี้กลับไปยังลำโพงได้ตรงตามที่ได้รับ ลำโพงจึงไม่สามารถเชื่อมต่อกับเครือข่ายนี้จากที่นี่ได้ โปรดเลือกเครือข่ายอื่น</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>ไม่สามารถส่งการตั้งค่าเหล่านี้ได้: ป้อนชื่อเครือข่ายและเลือกการรักษาความปลอดภัย แล้วกด เชื่อมต่อ อีกครั้ง</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>ใช้เครือข่ายและรหัสผ่านเดียวกับ %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>หากต้องการดำเนินการต่อ โปรดใช้สาย USB ที่ให้มาเชื่อมต่อระบบ Tavrin Air เข้ากับคอมพิวเตอร์เครื่องนี้ ตรวจสอบให้แน่ใจว่าระบบ Tavrin Air เชื่อมต่อกับแหล่งจ่ายไฟแล้ว หากเสียบสาย USB ไว้แล้ว ให้ลองถอดสายออกแล้วเสียบใหม่อีกครั้ง</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>การเชื่อมต่อ USB ขาดหาย</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>การเชื่อมต่อ USB</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>หากต้องการดำเนินการต่อ โปรดใช้สาย USB ที่ให้มาเชื่อมต่อระบบ Tavrin Air เข้ากับคอมพิวเตอร์เครื่องนี้ ตรวจสอบให้แน่ใจว่าระบบ Tavrin Air เชื่อมต่อกับแหล่งจ่ายไฟแล้ว หากเสียบสาย USB ไว้แล้ว ให้ลองถอดสายออกแล้วเสียบใหม่อีกครั้ง</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>ไม่สามารถเปิดพอร์ตอนุกรมของลำโพงได้</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>มีโปรแกรมอื่นกำลังใช้พอร์ตอนุกรมของลำโพง โปรดปิดโปรแกรมที่ระบุด้านล่าง การตั้งค่าจะดำเนินต่อเองทันทีที่พอร์ตว่าง</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>มีโปรแกรมอื่นกำลังใช้พอร์ตอนุกรมของลำโพง แต่ไม่สามารถระบุได้ว่าเป็นโปรแกรมใด โปรดปิดโปรแกรมอื่นที่อาจใช้พอร์ตนี้ เช่น เทอร์มินัลหรือเครื่องมือพอร์ตอนุกรม การตั้งค่าจะดำเนินต่อเองทันทีที่พอร์ตว่าง</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>พอร์ตอนุกรมของลำโพงถูกบล็อกโดยไฟล์ล็อกที่ค้างอยู่ โปรดรีสตาร์ทคอมพิวเตอร์ หรือขอให้ผู้ดูแลระบบลบไฟล์ล็อกนั้น</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>พอร์ตอนุกรมของลำโพงเป็นของผู้ใช้อื่นในคอมพิวเตอร์เครื่องนี้ ให้ถอดลำโพงออกแล้วเสียบใหม่ หรือขอให้ผู้ใช้อื่นออกจากระบบ</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>เสียบลำโพงแล้ว แต่คอมพิวเตอร์ยังไม่ได้ตั้งค่าพอร์ตอนุกรมของลำโพง ให้ถอดลำโพงออกแล้วเสียบใหม่ หากยังไม่ได้ผล โปรดขอให้ผู้ดูแลระบบตรวจสอบไดรเวอร์ USB แบบอนุกรมของคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>เสียบลำโพงแล้ว แต่มีไดรเวอร์อื่นเข้าควบคุมลำโพงอยู่ โปรดปิดโปรแกรมที่อาจใช้ลำโพง แล้วถอดลำโพงออกและเสียบใหม่</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>ไม่สามารถเปิดพอร์ตอนุกรมของลำโพงได้ ให้ถอดลำโพงออกแล้วเสียบใหม่</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>ผู้ใช้นี้ไม่สามารถใช้พอร์ตอนุกรมของลำโพงได้ ถอดลำโพงออกแล้วเสียบกลับเข้าไปใหม่ หากยังไม่ได้ผล ให้ขอให้ผู้ดูแลระบบติดตั้งกฎการเข้าถึงของลำโพง หรือเพิ่มผู้ใช้นี้ในกลุ่ม "dialout" (sudo usermod -aG dialout $USER) แล้วเข้าสู่ระบบใหม่ การตั้งค่าจะดำเนินต่อเองทันทีที่เปิดพอร์ตได้</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>อนุญาตการเข้าถึง</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>หรือติดตั้งกฎการเข้าถึงจากโฟลเดอร์ซอร์ส แล้วถอดลำโพงออกและเสียบกลับเข้าไปใหม่:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>คำสั่งที่ติดตั้งกฎการเข้าถึง</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>เพิ่มลำโพงของคุณในเครือข่าย</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>แอปตั้งค่า Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; สำหรับ Tavrin&lt;sup&gt;®&lt;/sup&gt; Air</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>เพิ่มลำโพงของคุณในเครือข่าย</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>กำลังเชื่อมต่อกับเครือข่ายของคุณ ซึ่งอาจใช้เวลาถึง 2 นาที โปรดรอสักครู่…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>กำลังยกเลิกการเชื่อมต่อ…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>การตั้งค่าเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>กำลังตรวจหาอัปเดต…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>กำลังดาวน์โหลดอัปเดต…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>กำลังติดตั้งอัปเดต…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>ที่อยู่ IP:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*ต้องระบุ</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>รหัสผลิตภัณฑ์:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>หมายเลขซีเรียล:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>เวอร์ชันซอฟต์แวร์:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>อื่นๆ…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>ไฟล์(&amp;F)</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>การตั้งค่าขั้นสูง</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>ออก(&amp;Q)</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>การอัปเดตระบบ Tavrin Air ไม่สำเร็จ โปรดตรวจสอบการเชื่อมต่อเครือข่ายแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>การอัปเดตระบบ Tavrin Air ไม่สำเร็จ คุณสามารถใช้ระบบต่อไปได้โดยไม่ต้องอัปเดตซอฟต์แวร์ หรือลองเรียกใช้การอัปเดตอีกครั้ง หากยังพบปัญหาอยู่ โปรดติดต่อฝ่ายสนับสนุนผลิตภัณฑ์ของ Halvex</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock เปิดอยู่</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>เครือข่าย:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>ข้อมูลคอมพิวเตอร์</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>การอัปเดตระบบ Tavrin Air ไม่สำเร็จ โปรดตรวจสอบการเชื่อมต่อ USB ระหว่างระบบ Tavrin Air กับคอมพิวเตอร์ของคุณ แล้วลองเรียกใช้การอัปเดตอีกครั้ง หากยังพบปัญหาอยู่ โปรดติดต่อฝ่ายสนับสนุนผลิตภัณฑ์ของ Halvex</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>ข้อมูลระบบ</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>ความแรงสัญญาณ:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>ช่องสัญญาณ:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>ระบบปฏิบัติการ:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>หน่วยความจำทั้งหมด (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>หน่วยความจำที่ใช้ได้ (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>เครือข่าย</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>ชื่อ, หมายเลขช่องสัญญาณ, ความแรงสัญญาณ</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>ไม่ได้เชื่อมต่อ Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>ไม่พร้อมใช้งาน</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>ที่อยู่ MAC:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>เวอร์ชันโมดูลเสียง:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>ระดับสัญญาณ (RSSI, dBm):</translation>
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
        <translation>ออกจากโปรแกรมขณะที่ลำโพงกำลังอัปเดตหรือไม่</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>ลำโพงจะอัปเดตซอฟต์แวร์จนเสร็จเอง โปรดเสียบปลั๊กไฟไว้จนกว่าลำโพงจะรีสตาร์ทเสร็จ หากออกตอนนี้ โปรแกรมนี้จะหยุดติดตามการอัปเดตและแจ้งผลลัพธ์ให้คุณทราบไม่ได้</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>ติดตามต่อ</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>โปรดเลือกภาษาของคุณ</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>ภาษาที่โปรแกรมนี้แสดงได้ ใช้ปุ่มลูกศรเพื่อเลือกภาษา แล้วกด ตกลง</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>แสดงโปรแกรมตั้งค่าในภาษาที่เลือกและดำเนินการต่อ</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>ลำโพง Tavrin Air ที่เชื่อมต่อผ่าน USB กำลังเชื่อมต่อเครือข่ายหรืออัปเดตซอฟต์แวร์</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>ที่อยู่ของลำโพง: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>ลำโพงอยู่ในเครือข่ายเดียวกับคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>ลำโพงไม่ได้อยู่ในเครือข่ายของคอมพิวเตอร์เครื่องนี้: ที่อยู่ของลำโพงคือ %1 และคอมพิวเตอร์เครื่องนี้อยู่ใน %2 (%3)</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>ลำโพงที่ตั้งค่าในครั้งนี้</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>คัดลอกรายการ</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>เชื่อมต่อแล้ว</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>อัปเดตแล้ว</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>ไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>เครื่องมือสำหรับนักพัฒนา</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>ระยะหมดเวลาพร็อกซี Bramlet (วินาที)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>ระยะหมดเวลาพร็อกซี Bramlet ที่ป้อน:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>ตัวเลือกหน้าจอ Velto</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>ปิดกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>เปิดกล่องโต้ตอบ</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>ดูข้อความ Velto</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>จำนวนวินาทีเต็มตั้งแต่ 1 ถึง 99 กด Enter เพื่อใช้ ค่าอื่นจะถูกละเว้น</translation>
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
        <translation>แก้ไขปัญหา</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>ฝ่ายสนับสนุน</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>ไม่จำเป็นต้องอัปเดตซอฟต์แวร์</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>ระบบ Tavrin Air ของคุณเป็นเวอร์ชันล่าสุดแล้ว คุณสามารถเริ่มใช้งานระบบ หรือเพิ่มลำโพงอื่นในเครือข่ายได้</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>กำลังอัปเดตซอฟต์แวร์ระบบ Tavrin Air ของคุณ</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>ขั้นตอนนี้อาจใช้เวลาถึง 5 นาที โปรดอย่าถอดระบบ Tavrin Air ออกจากคอมพิวเตอร์หรือแหล่งจ่ายไฟ</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>อัปเดตซอฟต์แวร์สำเร็จ</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>อัปเดตระบบ Tavrin Air เรียบร้อยแล้ว คุณสามารถเริ่มใช้งานระบบ หรือตั้งค่าลำโพงเครื่องอื่นได้</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>ตกลง</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>อัปเดตซอฟต์แวร์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>การอัปเดตระบบ Tavrin Air ไม่สำเร็จ คุณสามารถใช้ระบบต่อไปได้โดยไม่ต้องอัปเดตซอฟต์แวร์ หรือลองเรียกใช้การอัปเดตอีกครั้ง หากยังพบปัญหาอยู่ โปรดติดต่อฝ่ายสนับสนุนผลิตภัณฑ์ของ Halvex</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>ข้อความ Velto</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>บันทึก…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>บันทึกข้อความ Velto</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>ไฟล์ข้อความ (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>ไม่สามารถบันทึกข้อความลงใน %1 ได้</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>เขียนบรรทัดที่แสดงลงในไฟล์ โดยซ่อนรหัสผ่านไว้</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>ไฟล์นี้เป็นลิงก์ที่เป็นของผู้ใช้อื่น โปรดเลือกชื่ออื่น</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>คุณต้องอัปเดตซอฟต์แวร์แอปพลิเคชันตั้งค่าเพื่อดำเนินการต่อ โปรดไปที่ &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; เพื่อดาวน์โหลดเวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>ต้องอัปเดตซอฟต์แวร์</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>กำลังค้นหาเครือข่ายไร้สาย…</translation>
    </message>
</context>
</TS>

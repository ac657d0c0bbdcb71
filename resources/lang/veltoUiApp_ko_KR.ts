<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>이 사용자가 스피커를 사용하도록 허용</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>이 사용자는 스피커의 직렬 포트를 열 수 없으며, 이 컴퓨터에는 이를 허용할 수 있는 도우미 프로그램이 설치되어 있지 않습니다. 터미널에서 다음 중 하나를 실행한 다음 "다시 확인"을 선택하세요.</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>소스 폴더에서 스피커의 접근 규칙을 설치한 다음(sudo가 비밀번호를 묻습니다) 스피커를 뽑았다가 다시 연결하세요:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>또는 이 사용자를 "dialout" 그룹에 추가한 다음 로그아웃했다가 다시 로그인하세요:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>스피커의 직렬 포트가 여전히 이 사용자를 거부합니다. 위의 명령 중 하나를 실행한 다음 "다시 확인"을 선택하세요.</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>접근 규칙을 설치하는 명령</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>이 사용자를 dialout 그룹에 추가하는 명령</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>접근 규칙을 설치하는 명령 복사</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>이 사용자를 dialout 그룹에 추가하는 명령 복사</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>명령을 복사했습니다.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>수동으로 연결하려면 아래에 IP 네트워크 설정을 입력하세요.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>자동 IP 할당</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>고정 IP 할당</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>게이트웨이 IP:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>잘못된 형식</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>프록시 서버:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>프록시 포트:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>192.168.1.20과 같은 주소를 입력하세요</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>255.255.255.0과 같은 서브넷 마스크를 입력하세요</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>네트워크 자체의 주소입니다</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>네트워크의 브로드캐스트 주소입니다</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>게이트웨이는 같은 서브넷에 있어야 합니다</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>게이트웨이는 스피커 자신의 주소일 수 없습니다</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>http:// 나 공백 없이 서버 이름 또는 주소를 입력하세요</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>1에서 65535 사이의 포트를 입력하세요</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>전송 내용: 자동 IP 할당(DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>전송 내용: IP %1, 마스크 %2, 게이트웨이 %3, DNS %4, %5, 프록시 %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>전송 내용: IP %1, 마스크 %2, 게이트웨이 %3, DNS %4, %5, 프록시 없음</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>이 문제를 해결하려면 Halvex Tavrin Air를 컴퓨터에서 분리한 다음 Tavrin Air의 전원을 뽑으세요. 배터리가 장착되어 있으면 배터리를 분리했다가 다시 장착하세요.
그런 다음 이 애플리케이션을 종료하고 다시 실행한 후 안내에 따라 스피커를 설정하세요. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>오류가 발생했습니다</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>전원 연결</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>계속하려면 제공된 전원 어댑터를 사용하여 스피커를 AC 전원에 연결하세요.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>스피커를 찾을 수 없습니다. 스피커를 USB로 연결하거나 --port로 포트를 지정하세요.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>여러 스피커가 연결되어 있습니다. --serial 또는 --port로 하나를 선택하세요:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>스피커가 응답하지 않습니다. 분리했다가 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>포트 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>잘못된 값: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>네트워크 %1을(를) 찾을 수 없습니다. 숨겨진 네트워크는 --security를 지정하세요.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>%1에 연결되었습니다.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>스피커가 %1에 연결하지 못했습니다. 비밀번호를 확인하세요.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>스피커 소프트웨어가 최신 상태입니다.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>스피커 소프트웨어가 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>업데이트에 실패했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>비밀번호는 명령줄에서 받지 않습니다. --passphrase-file 파일 또는 --passphrase-stdin을 사용하세요.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>취소되었습니다.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>다음 스피커를 기다리는 중… (중지하려면 Ctrl+C)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>%1에 연결하는 중…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>업데이트 다운로드 중… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>업데이트 설치 중… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>설정을 보냈습니다. 연결을 기다리지 않습니다.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>스피커가 Wi-Fi 네트워크에 연결되어 있지 않아 업데이트할 수 없습니다. 먼저 tavrin-air-cli setup으로 설정하세요.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>네트워크 %1에는 비밀번호가 필요합니다. --passphrase-file 파일 또는 --passphrase-stdin으로 지정하세요.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>원인을 알 수 없습니다.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>포트가 더 이상 없습니다. 스피커를 다시 연결하세요.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>이 사용자는 포트를 사용할 수 없습니다. Tavrin Air Wi-Fi 설정 프로그램으로 직렬 포트 접근 규칙을 설치하거나 관리자에게 도움을 요청하세요.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>다른 프로그램이 포트를 사용하고 있습니다(%1). 해당 프로그램을 닫고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>남아 있는 잠금 파일이 포트를 막고 있습니다. 컴퓨터를 다시 시작하거나 관리자에게 잠금 파일 삭제를 요청하세요.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>포트가 이 컴퓨터의 다른 사용자에게 속해 있습니다. 스피커를 분리했다가 다시 연결하거나 다른 사용자에게 로그아웃을 요청하세요.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>컴퓨터가 스피커의 직렬 포트를 설정하지 않았습니다. 관리자에게 USB 직렬 드라이버 확인을 요청하세요.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>다른 드라이버가 스피커를 점유하고 있습니다. 스피커를 사용할 수 있는 프로그램을 닫은 후 스피커를 분리했다가 다시 연결하세요.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>다른 프로그램이 포트를 사용하고 있습니다. 해당 프로그램을 닫고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>프로토콜 버전</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>배터리</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>오디오 모듈</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>부족</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>정상</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>예</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>아니요</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>준비 안 됨</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>신호 강도</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>막대</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>채널</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>보안</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>암호화</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>비밀번호 파일 %1은(는) 본인만의 파일이 아닙니다. 다른 사용자의 소유이거나 다른 사람이 읽을 수 있습니다. 아무것도 보내지 않았습니다. 본인 소유의 비공개 파일로 만든 다음(chmod 600 %1) 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>사용법: %1 [옵션] 명령</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>USB로 연결된 Tavrin Air 스피커를 창 없이 설정합니다.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>찾은 각 스피커와 그 식별 정보 및 상태</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>스피커에서 보이는 Wi-Fi 네트워크</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>스피커를 Wi-Fi 네트워크에 연결</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>스피커 소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>%1 명령의 옵션:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>USB 식별 정보와 관계없이 %1의 스피커를 사용합니다(반복 가능).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>이 일련번호의 스피커를 사용합니다.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>표준 출력에 JSON 문서 하나를 출력합니다.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>스피커가 연결될 때까지 기다릴 시간(초, 기본값 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>네트워크 이름.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>보안 유형: none, wep, wpa 또는 wpa2(기본값: 검색된 대로).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>암호화 방식: aes 또는 tkip(기본값: 검색된 대로, 없으면 wpa2는 aes, wpa는 tkip).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>%1에서 비밀번호 또는 WEP 키를 읽습니다.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>표준 입력에서 비밀번호 또는 WEP 키를 읽습니다.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>스피커의 새 이름. {serial}과 {n}은 채워집니다.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>고정 IP 주소(--mask와 --gateway 필요).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>서브넷 마스크.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>게이트웨이 주소.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>첫 번째 DNS 서버.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>두 번째 DNS 서버.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>프록시 서버.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>스피커가 네트워크에 연결될 때까지 기다릴 시간(초, 기본값 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>스피커가 네트워크에 연결될 때까지 기다리지 않습니다.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Ctrl+C를 누를 때까지 스피커를 하나씩 차례로 설정합니다.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>비밀번호나 키는 인수로 받지 않습니다. --passphrase-file 또는 --passphrase-stdin을 사용하세요.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>종료 코드:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>잘못된 사용법</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>스피커 없음</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>스피커가 응답하지 않거나 연결이 끊김</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>네트워크 연결 실패(시간 초과, 잘못된 비밀번호)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>잘못된 입력</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>포트에 접근할 수 없음</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>중단됨(Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>종료됨(SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>경로</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>초</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>호스트:포트</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>명령을 하나 지정하세요: %1, %2, %3 또는 %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>알 수 없는 명령: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1에는 초 단위 숫자가 필요합니다.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1은(는) %2 명령의 옵션입니다.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>%1 명령에는 %2이(가) 필요합니다.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1에는 none, wep, wpa 또는 wpa2를 지정하세요.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1에는 aes 또는 tkip을 지정하세요.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>%1 또는 %2 중 하나만 지정하세요.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3, %4에는 %5이(가) 필요합니다.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1에는 %2와(과) %3이(가) 필요합니다.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1에는 %2을(를) 지정하세요.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1은(는) 스피커가 연결될 때마다 하나씩 처리합니다. %2을(를) 빼세요.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>알 수 없는 옵션: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>%1 뒤에 값이 없습니다.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>%1 뒤에 예상하지 못한 값이 있습니다.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>자세한 내용은 '%1 --help'를 실행하세요.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>이 컴퓨터가 연결된 Wi-Fi 네트워크를 스피커가 인식한 보안 방식으로 사용합니다.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>이 컴퓨터의 Wi-Fi 네트워크에 저장된 비밀번호를 NetworkManager에서 가져옵니다. 입력을 요청하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>이 컴퓨터의 네트워크</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>이 컴퓨터는 5GHz의 %1에 연결되어 있습니다. 스피커는 2.4GHz 네트워크에만 연결할 수 있습니다. 라우터의 2.4GHz 네트워크 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1은(는) 숨겨진 네트워크입니다. 기타…를 선택하면 이름이 채워집니다.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>스피커에서 아직 %1이(가) 보이지 않습니다. 스피커를 라우터 가까이로 옮기세요. 목록은 자동으로 새로 고쳐집니다.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>이 컴퓨터의 비밀번호 사용</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>이 컴퓨터가 비밀번호를 공유하지 않았습니다. 직접 입력하세요.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager가 이 컴퓨터의 Wi-Fi 네트워크를 알려 주지 않습니다.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager가 이 컴퓨터 네트워크의 저장된 비밀번호 공유를 거부했습니다.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager에 이 컴퓨터 네트워크의 저장된 비밀번호가 없습니다.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>사용법: %1 [옵션]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>USB로 연결한 Tavrin Air 스피커를 Wi-Fi 네트워크에 연결합니다.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>이 도움말을 표시합니다.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>버전을 표시합니다.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>USB 식별 정보와 관계없이 %1의 스피커를 사용합니다(반복 가능).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>경로</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>개발자 옵션:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>직렬 통신을 ~/Desktop/veltolog에 기록합니다(비밀번호는 가림).</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>USB-직렬 어댑터 두 개를 스피커로 인식합니다.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>스피커 설정이 완료되었습니다</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;이제 USB 케이블을 분리해도 됩니다.&lt;/p&gt;
&lt;p&gt;AirPlay를 사용하려면:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;iPod touch, iPad 또는 iPhone을 같은 Wi‑Fi 네트워크에 연결합니다.&lt;/li&gt;
&lt;li&gt;기기에서 음악 앱을 실행합니다.&lt;/li&gt;
&lt;li&gt;음악 앱의 음량 슬라이더를 눈금의 아래쪽 3분의 1 범위 안으로 옮깁니다.&lt;/li&gt;
&lt;li&gt;AirPlay 아이콘을 탭합니다.&lt;/li&gt;
&lt;li&gt;스피커 목록에서 Tavrin Air 시스템을 선택합니다.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;제품을 등록하려면 &lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;여기를 클릭&lt;/a&gt;하세요.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>스피커 추가</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>스피커 설정이 완료되었습니다</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;이제 USB 케이블을 분리해도 됩니다.&lt;/p&gt;
&lt;p&gt;AirPlay를 사용하려면:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;iPod touch, iPad 또는 iPhone을 같은 Wi‑Fi 네트워크에 연결합니다.&lt;/li&gt;
&lt;li&gt;기기에서 음악 앱을 실행합니다.&lt;/li&gt;
&lt;li&gt;음악 앱의 음량 슬라이더를 눈금의 아래쪽 3분의 1 범위 안으로 옮깁니다.&lt;/li&gt;
&lt;li&gt;AirPlay 아이콘을 탭합니다.&lt;/li&gt;
&lt;li&gt;스피커 목록에서 Tavrin Air 시스템을 선택합니다.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;제품을 등록하려면 &lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;여기를 클릭&lt;/a&gt;하세요.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>스피커 추가</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>연결할 수 없음</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>네트워크에 연결할 수 없습니다. 비밀번호가 올바르지 않을 수 있습니다. 비밀번호를 다시 입력하고 다시 시도하거나 다른 네트워크를 선택하세요.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>이 메시지를 닫습니다. 설정 화면이 다시 열리므로 비밀번호를 다시 입력하거나 다른 네트워크를 선택할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>직렬 포트 접근 규칙을 설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>스피커의 직렬 포트 접근 규칙을 설치하는 중에 문제가 발생했습니다. Halvex 제품 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>스피커를 분리했다가 다시 연결하세요</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>스피커의 직렬 포트 접근 규칙이 설치되었습니다. 계속하려면 스피커를 분리했다가 다시 연결한 다음 이 프로그램을 다시 실행하세요.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>나중에 다시 연결</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>지금 다시 연결</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>직렬 포트 접근 규칙이 설치되었습니다</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>이제 이 프로그램에서 스피커를 사용할 수 있습니다. 스피커가 연결되어 있는데 설정에서 찾지 못하면 스피커를 분리했다가 다시 연결하세요.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>계속</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>텍스트 입력:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>반환된 텍스트:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>스피커가 네트워크에 연결되었습니다.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>스피커를 네트워크에 연결하지 못했습니다.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>스피커 소프트웨어가 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>스피커 소프트웨어가 이미 최신 상태입니다.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>스피커 소프트웨어 업데이트에 실패했습니다.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>보기</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>동의</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>이 프로그램의 사용권 계약입니다. 화살표 키와 페이지 키를 사용하여 읽으세요.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>언어 선택으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>사용권 계약에 동의하고 설정을 계속합니다.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>ko_KR</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>스피커의 직렬 포트 접근 규칙을 설치하는 중입니다. 잠시 기다려 주세요…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>직렬 포트 접근 규칙을 이미 설치하고 있습니다.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>이 컴퓨터에는 직렬 포트 접근 규칙을 설치하는 도구가 없습니다. 패키지에서 Tavrin Air Wi‑Fi 설정 프로그램을 다시 설치하세요.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>관리자 비밀번호 요청 창이 닫혀 직렬 포트 접근 규칙이 설치되지 않았습니다.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>이 사용자는 직렬 포트 접근 규칙을 설치할 권한이 없습니다. 컴퓨터 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>직렬 포트 접근 규칙을 설치할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>스피커 이름</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>네트워크 비밀번호 입력</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>아래에 Wi‑Fi 네트워크 정보를 입력하세요. Tavrin Air가 두 대 이상인 경우 &quot;Halvex 거실 스피커&quot;처럼 시스템을 쉽게 구별할 수 있는 고유한 이름을 지정하세요.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>보안 유형</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Wi‑Fi 네트워크 이름 입력</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>이 설정을 보낼 수 없습니다. 네트워크 이름을 입력하고 보안 유형을 선택한 다음 [연결]을 다시 누르세요.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>여러 USB 연결</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>여러 개의 USB 연결이 감지되었습니다. Tavrin Air 시스템은 한 번에 하나만 설정할 수 있습니다. 나머지 Halvex 시스템의 연결을 해제하세요.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>네트워크를 선택하고 아래에 네트워크 비밀번호를 입력하세요. Tavrin Air가 두 대 이상인 경우 &quot;Halvex 거실 스피커&quot;처럼 시스템을 쉽게 구별할 수 있는 고유한 이름을 지정하세요.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>스피커 이름</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Wi‑Fi 네트워크 선택</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>네트워크 비밀번호 입력</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>비밀번호는 8자 이상이어야 합니다.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>비밀번호가 너무 깁니다. 최대 63자(악센트 문자와 한글 등은 2자 이상으로 계산) 또는 정확히 16진수 64자리여야 합니다.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>WEP 키는 5자 또는 13자이거나 16진수 10자리 또는 26자리(0–9, A–F)입니다.</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>비밀번호에 줄 바꿈 또는 보이지 않는 다른 문자가 포함되어 있습니다. 다시 입력하세요.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>이 네트워크 이름은 받은 그대로 스피커에 다시 보낼 수 없으므로 여기에서 스피커를 이 네트워크에 연결할 수 없습니다. 다른 네트워크를 선택하세요.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>이 설정을 보낼 수 없습니다. 네트워크 이름을 입력하고 보안 유형을 선택한 다음 [연결]을 다시 누르세요.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>%1과(와) 같은 네트워크 및 비밀번호 사용</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>계속하려면 제공된 USB 케이블을 사용하여 Tavrin Air 시스템을 이 컴퓨터에 연결하세요. Tavrin Air 시스템에 전원이 연결되어 있는지 확인하세요. USB 케이블이 이미 연결되어 있다면 케이블을 분리했다가 다시 연결해 보세요.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB 연결 끊김</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB 연결</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>계속하려면 제공된 USB 케이블을 사용하여 Tavrin Air 시스템을 이 컴퓨터에 연결하세요. Tavrin Air 시스템에 전원이 연결되어 있는지 확인하세요. USB 케이블이 이미 연결되어 있다면 케이블을 분리했다가 다시 연결해 보세요.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>스피커의 직렬 포트를 열 수 없습니다</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>다른 프로그램이 스피커의 직렬 포트를 사용하고 있습니다. 아래에 표시된 프로그램을 닫으세요. 포트가 비면 설정이 자동으로 계속됩니다.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>다른 프로그램이 스피커의 직렬 포트를 사용하고 있지만 어떤 프로그램인지 알 수 없습니다. 터미널이나 직렬 포트 도구처럼 포트를 사용할 수 있는 다른 프로그램을 닫으세요. 포트가 비면 설정이 자동으로 계속됩니다.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>남아 있는 잠금 파일이 스피커의 직렬 포트를 막고 있습니다. 컴퓨터를 다시 시작하거나 관리자에게 잠금 파일 삭제를 요청하세요.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>스피커의 직렬 포트가 이 컴퓨터의 다른 사용자에게 속해 있습니다. 스피커를 분리했다가 다시 연결하거나 다른 사용자에게 로그아웃을 요청하세요.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>스피커가 연결되어 있지만 컴퓨터가 직렬 포트를 설정하지 않았습니다. 스피커를 분리했다가 다시 연결하세요. 그래도 해결되지 않으면 관리자에게 컴퓨터의 USB 직렬 드라이버를 확인해 달라고 요청하세요.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>스피커가 연결되어 있지만 다른 드라이버가 스피커를 차지했습니다. 스피커를 사용할 수 있는 프로그램을 닫은 다음 스피커를 분리했다가 다시 연결하세요.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>스피커의 직렬 포트를 열 수 없습니다. 스피커를 분리했다가 다시 연결하세요.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>이 사용자는 스피커의 직렬 포트를 사용할 수 없습니다. 스피커를 뽑았다가 다시 연결하세요. 그래도 해결되지 않으면 관리자에게 스피커의 접근 규칙 설치를 요청하거나, 이 사용자를 "dialout" 그룹에 추가하고(sudo usermod -aG dialout $USER) 다시 로그인하세요. 포트가 열리는 즉시 설정이 자동으로 계속됩니다.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>접근 허용</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>또는 소스 폴더에서 접근 규칙을 설치한 다음 스피커를 뽑았다가 다시 연결하세요:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>접근 규칙을 설치하는 명령</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>네트워크에 스피커 추가</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; 설정 프로그램</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>네트워크에 스피커 추가</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>네트워크에 연결하는 중입니다. 최대 2분 정도 걸릴 수 있습니다. 잠시 기다려 주세요…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>연결을 취소하는 중…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>업데이트 확인 중…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>업데이트 다운로드 중…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>업데이트 설치 중…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*필수</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>제품 ID:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>일련 번호:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>기타…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Tavrin Air 시스템을 업데이트하지 못했습니다. 네트워크 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air 시스템을 업데이트하지 못했습니다. 소프트웨어를 업데이트하지 않고 시스템을 계속 사용하거나 업데이트를 다시 실행해 볼 수 있습니다. 문제가 계속되면 Halvex 제품 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock 켜짐</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>네트워크:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>컴퓨터 정보</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Tavrin Air 시스템을 업데이트하지 못했습니다. Tavrin Air 시스템과 컴퓨터 간의 USB 연결을 확인한 후 업데이트를 다시 실행해 보세요. 문제가 계속되면 Halvex 제품 지원팀에 문의하세요.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>시스템 정보</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>신호 강도:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>운영 체제:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>전체 메모리(MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>사용 가능한 메모리(MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>이름, 채널 번호, 신호 강도</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Wi‑Fi에 연결되지 않음</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC 주소:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>오디오 모듈 버전:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>신호 레벨(RSSI, dBm):</translation>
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
        <translation>스피커가 업데이트 중인데 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>스피커는 소프트웨어 업데이트를 스스로 마칩니다. 다시 시작될 때까지 전원을 유지하세요. 지금 종료하면 이 프로그램은 업데이트를 더 이상 따라가지 않으며 결과를 알려 드릴 수 없습니다.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>계속 지켜보기</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>언어를 선택하세요.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>이 프로그램에서 표시할 수 있는 언어입니다. 화살표 키로 언어를 선택한 다음 확인을 누르세요.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>선택한 언어로 설정 프로그램을 표시하고 계속합니다.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>USB로 연결된 Tavrin Air 스피커가 네트워크에 연결하거나 소프트웨어를 업데이트하는 중입니다.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>스피커 주소: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>스피커가 이 컴퓨터와 같은 네트워크에 있습니다.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>스피커가 이 컴퓨터의 네트워크에 있지 않습니다. 스피커 주소는 %1이고, 이 컴퓨터는 %2(%3)에 있습니다.</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>이번에 설정한 스피커</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>목록 복사</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>업데이트됨</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>개발자 도구</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet 프록시 시간 제한(초)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>입력한 Bramlet 프록시 시간 제한:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>초</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto 화면 선택기</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>대화 상자 끄기</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>대화 상자 켜기</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Velto 메시지 보기</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>1에서 99 사이의 정수 초입니다. Enter 키를 눌러 적용하며, 다른 값은 무시됩니다.</translation>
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
        <translation>문제 해결</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>고객 지원</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>소프트웨어 업데이트가 필요하지 않습니다</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Tavrin Air 시스템이 이미 최신 상태입니다. 시스템을 바로 사용하거나 네트워크에 다른 스피커를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>Tavrin Air 시스템 소프트웨어 업데이트 중</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>최대 5분 정도 걸릴 수 있습니다. Tavrin Air 시스템을 컴퓨터나 전원에서 분리하지 마세요.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>소프트웨어 업데이트 완료</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air 시스템이 업데이트되었습니다. 시스템을 바로 사용하거나 다른 스피커를 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>소프트웨어 업데이트 실패</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Tavrin Air 시스템을 업데이트하지 못했습니다. 소프트웨어를 업데이트하지 않고 시스템을 계속 사용하거나 업데이트를 다시 실행해 볼 수 있습니다. 문제가 계속되면 Halvex 제품 지원팀에 문의하세요.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto 메시지</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>저장…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Velto 메시지 저장</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>메시지를 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>표시된 줄을 비밀번호를 가린 채 파일에 기록합니다.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>이 파일은 다른 사용자가 소유한 링크입니다. 다른 이름을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>계속하려면 설정 프로그램 소프트웨어를 업데이트해야 합니다. &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;에서 최신 버전을 다운로드하세요.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>소프트웨어 업데이트 필요</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>무선 네트워크 검색 중…</translation>
    </message>
</context>
</TS>

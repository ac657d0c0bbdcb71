<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Allow this user to use the speaker</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>This user may not open the speaker's serial port, and this computer has no installed helper that could allow it. Do one of the following in a terminal, then choose "Check again".</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Install the speaker's access rule from the source folder (sudo asks for your password), then unplug the speaker and plug it in again:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Or add this user to the group "dialout", then log out and log in again:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>The speaker's serial port still refuses this user. Run one of the commands above, then choose "Check again".</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Command that installs the access rule</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Command that adds this user to the group dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Copy the command that installs the access rule</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Copy the command that adds this user to the group dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>The command has been copied.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>To connect manually, enter your IP network settings below.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automatic IP assignment</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Static IP assignment</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Subnet Mask:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>Gateway IP:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Invalid format</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Proxy Server:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Proxy Port:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Enter an address such as 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Enter a subnet mask such as 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>This is the network's own address</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>This is the network's broadcast address</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>The gateway must be in the same subnet</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>The gateway cannot be the speaker's own address</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Enter a server name or address, without http:// or spaces</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Enter a port from 1 to 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>To be sent: automatic IP assignment (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>To be sent: IP %1, mask %2, gateway %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>none</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>To be sent: IP %1, mask %2, gateway %3, DNS %4, %5, no proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>To resolve this issue, disconnect the Halvex Tavrin Air from your computer, and then unplug the Tavrin Air from power. If a battery is attached, remove the battery and then reinstall it.
Next, quit this application and then relaunch it. Follow instructions to set up your speaker. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>An error has occurred</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Connect power</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>To continue, connect AC power to the speaker using the included power adapter.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>No speaker found. Plug in the speaker by USB, or name its port with --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Several speakers are connected. Choose one with --serial or --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>The speaker does not answer. Unplug it, plug it in again and try again.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Cannot open the port %1: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Invalid value: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>The network %1 was not found. For a hidden network, give --security.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Connected to %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>The speaker could not join %1. Check the passphrase.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>The speaker software is up to date.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>The speaker software was updated.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>The update failed. Try again later.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>A passphrase is never taken on the command line. Use --passphrase-file FILE or --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Waiting for the next speaker… (Ctrl+C to stop)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Joining %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Checking for an update…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Downloading the update… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Installing the update… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Settings sent; not waiting for the join.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>The speaker is not on a Wi-Fi network, so it cannot update. Set it up first with tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>The network %1 needs a passphrase. Give it with --passphrase-file FILE or --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>The reason is not known.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>The port is no longer there. Plug the speaker in again.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>This user may not use the port. Install the serial-port access rule with Tavrin Air Wi-Fi Setup, or ask your administrator.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Another program is using the port (%1). Close it and try again.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>A leftover lock file blocks the port. Restart the computer, or ask your administrator to remove the lock file.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>The port belongs to another user of this computer. Unplug the speaker and plug it in again, or ask the other user to log out.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>The computer has not set up the speaker's serial port. Ask your administrator to check the USB serial driver.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Another driver has taken over the speaker. Close programs that may use it, then unplug the speaker and plug it in again.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Another program is using the port. Close it and try again.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>mac</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>product</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>software</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>protocol</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>battery</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>updating</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>wifi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>audio-module</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>ssid</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>ip</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>low</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>ok</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>yes</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>connected</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>not-connected</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>ready</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>not-ready</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SIGNAL</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>BARS</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>CHANNEL</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>SECURITY</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>CIPHER</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>SSID</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>The passphrase file %1 is not yours alone: it belongs to another user, or others may read it. Nothing was sent. Make it yours and private (chmod 600 %1), then try again.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Usage: %1 [options] COMMAND</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Sets up Tavrin Air speakers plugged in by USB, without a window.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>each speaker found, with its identity and status</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>the Wi-Fi networks the speaker sees</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>put the speaker on a Wi-Fi network</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>update the speaker's software</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Options of the %1 command:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Use the speaker on %1 whatever its USB identity (repeatable).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Use the speaker with this serial number.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Print one JSON document on standard output.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Seconds to wait for a speaker to be plugged in (default 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>The network's name.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>The security type: none, wep, wpa or wpa2 (default: as scanned).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>The cipher: aes or tkip (default: as scanned, else aes for wpa2, tkip for wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Read the passphrase or WEP key from %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Read the passphrase or WEP key from standard input.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>The speaker's new name; {serial} and {n} are filled in.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Static IP address (needs --mask and --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Subnet mask.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Gateway address.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>First DNS server.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Second DNS server.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Proxy server.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Seconds to wait for the speaker to join the network (default 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Do not wait for the speaker to join the network.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Set up one speaker after another until Ctrl+C.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>A passphrase or key is never taken as an argument: use --passphrase-file or --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Exit codes:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>done</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>usage error</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>no speaker</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>speaker not answering or lost</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>joining the network failed (time-out, wrong password)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>update failed</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>invalid input</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>port not accessible</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>interrupted (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>terminated (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>PATH</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>CIPHER</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>ADDRESS</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>MASK</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>HOST:PORT</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Give one command: %1, %2, %3 or %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 needs a number of seconds.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 belongs to the %2 command.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>The %1 command needs %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 takes none, wep, wpa or wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 takes aes or tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Give either %1 or %2, not both.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 and %4 need %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 needs %2 and %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 takes %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 takes each speaker as it is plugged in; drop %2.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Missing value after %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Unexpected value after %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Try '%1 --help'.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Use the Wi-Fi network this computer is on, with the security the speaker sees for it.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Take the saved password of this computer's Wi-Fi network from NetworkManager. Never prompts.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>This computer's network</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>This computer is on %1 at 5 GHz; the speaker joins 2.4 GHz networks only. Choose your router's 2.4 GHz network name.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 is a hidden network: choose Other… and its name is filled in.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>The speaker cannot see %1 yet. Move the speaker closer to the router; the list refreshes by itself.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Use this computer's password</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>This computer did not share the password; type it.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager reports no Wi-Fi network for this computer.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager refused to share the saved password of this computer's network.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager holds no saved password for this computer's network.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Puts a Tavrin Air speaker, plugged in by USB, on your Wi-Fi network.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Use the speaker on %1 whatever its USB identity (repeatable).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>PATH</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Developer option:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Log the serial traffic (passwords masked) to ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Accept two USB-to-serial adapters as speakers.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Your speaker is now set up</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;You may now disconnect the USB cable.&lt;/p&gt;
&lt;p&gt;To use AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Connect your iPod touch, iPad or iPhone to the same Wi‑Fi network.&lt;/li&gt;
&lt;li&gt;Start a music app on your device.&lt;/li&gt;
&lt;li&gt;Move the volume slider in the music app to within the lower third of the scale.&lt;/li&gt;
&lt;li&gt;Tap the AirPlay icon.&lt;/li&gt;
&lt;li&gt;Select the Tavrin Air system in the speaker list.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Click here&lt;/a&gt; to register your product.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Add another speaker</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Your speaker is now set up</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;You may now disconnect the USB cable.&lt;/p&gt;
&lt;p&gt;To use AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Connect your iPod touch, iPad or iPhone to the same Wi‑Fi network.&lt;/li&gt;
&lt;li&gt;Start a music app on your device.&lt;/li&gt;
&lt;li&gt;Move the volume slider in the music app to within the lower third of the scale.&lt;/li&gt;
&lt;li&gt;Tap the AirPlay icon.&lt;/li&gt;
&lt;li&gt;Select the Tavrin Air system in the speaker list.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Click here&lt;/a&gt; to register your product.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Add another speaker</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Unable to connect</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Unable to connect to your network. Your password may be incorrect. Please reenter it and try again, or try another network.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Closes this message. The setup screen opens again so you can re-enter the password or choose another network.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>The serial-port access rule installation failed.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>There was a problem installing the speaker's serial-port access rule. Please contact Halvex Product Support.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Unplug the speaker and plug it in again</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>The speaker's serial-port access rule was successfully installed. Unplug the speaker, plug it in again, and then run this program again to continue.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Reconnect later</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Reconnect now</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>The serial-port access rule is installed</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>This program can now use the speaker. If the speaker is plugged in and the setup does not find it, unplug the speaker and plug it in again.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Continue</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Enter Text:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Echoed Text:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>The speaker has joined the network.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>The speaker could not join the network.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>The speaker's software has been updated.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>The speaker's software is already up to date.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>The speaker's software update failed.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>License Agreement</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>License agreement</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>The license agreement of this program. Use the arrow and page keys to read it.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Returns to the language selection.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Accepts the license agreement and continues with the setup.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>en_US</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>The speaker's serial-port access rule is being installed. Please wait…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>The serial-port access rule is already being installed.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>This computer lacks the tools to install the serial-port access rule. Reinstall Tavrin Air Wi‑Fi Setup from its package.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>The request for the administrator password was closed, so the serial-port access rule was not installed.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>This user is not allowed to install the serial-port access rule. Ask the computer's administrator.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>The serial-port access rule could not be installed.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Speaker name</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Enter your network password</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Enter your Wi‑Fi network information below. If you have more than one Tavrin Air, choose a unique name that helps you identify the system, such as &quot;Halvex Living Room Speaker&quot;.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Security type</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Enter your Wi‑Fi network name</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>These settings cannot be sent: enter a network name and choose its security, then press Connect again.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Multiple USB connections</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Multiple USB connections have been detected. You can only set up one Tavrin Air system at a time. Please unplug the extra Halvex systems.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Select your network and enter your network password below. If you have more than one Tavrin Air, choose a unique name that helps you identify the system, such as &quot;Halvex Living Room Speaker&quot;.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Speaker name</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Select your Wi‑Fi network</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Enter your network password</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>The password needs at least 8 characters.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>The password is too long: at most 63 characters (accented and non-Latin letters count as two or more), or exactly 64 hexadecimal digits.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>A WEP key has 5 or 13 characters, or 10 or 26 hexadecimal digits (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>The password contains a line break or another invisible character. Please type it again.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>This network's name cannot be sent back to the speaker exactly as it was received, so the speaker cannot join it from here. Please choose another network.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>These settings cannot be sent: enter a network name and choose its security, then press Connect again.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Use the same network and password as %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>To continue, please use the supplied USB cable to connect the Tavrin Air system to this computer. Make sure power is connected to the Tavrin Air system. If the USB cable is already connected, try disconnecting and reconnecting it.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>Lost USB connection</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB connection</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>To continue, please use the supplied USB cable to connect the Tavrin Air system to this computer. Make sure power is connected to the Tavrin Air system. If the USB cable is already connected, try disconnecting and reconnecting it.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>The speaker's serial port cannot be opened</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Another program is using the speaker's serial port. Close the program named below; the setup continues by itself as soon as the port is free.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Another program is using the speaker's serial port, but it cannot be told which. Close other programs that may use the port, such as a terminal or a serial-port tool; the setup continues by itself as soon as the port is free.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>The speaker's serial port is blocked by a leftover lock file. Restart the computer, or ask your administrator to remove the lock file.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>The speaker's serial port belongs to another user of this computer. Unplug the speaker and plug it in again, or ask the other user to log out.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>The speaker is plugged in, but the computer has not set up its serial port. Unplug the speaker and plug it in again. If that does not help, ask your administrator to check the computer's USB serial driver.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>The speaker is plugged in, but another driver has taken it over. Close programs that may use it, then unplug the speaker and plug it in again.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>The speaker's serial port could not be opened. Unplug the speaker and plug it in again.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>This user may not use the speaker's serial port. Unplug the speaker and plug it in again. If that does not help, ask your administrator to install the speaker's access rule, or add this user to the group "dialout" (sudo usermod -aG dialout $USER) and log in again. The setup continues by itself as soon as the port opens.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Allow access</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Or install the access rule from the source folder, then unplug the speaker and plug it in again:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Command that installs the access rule</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Add your speaker to the network</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; Setup Application</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Add your speaker to the network</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>None</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Connecting to your network. This could take up to 2 minutes. Please wait…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Cancelling connection…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Setup Complete</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Checking for update…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Downloading update…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Installing update…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Required</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Product ID:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Serial Number:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Software Version:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Advanced Setup</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>The Tavrin Air system update was unsuccessful. Please check your network connection and try again.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>The Tavrin Air system update was unsuccessful. You can continue using your system without updating the software, or you can try running the update again. If the problem persists, contact Halvex Product Support.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps lock on</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Network:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Computer Information</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>The Tavrin Air system update was unsuccessful. Please check the USB connection between the Tavrin Air system and your computer, and try running the update again. If the problem persists, contact Halvex Product Support.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>System Information</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Signal Strength:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Total Memory (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Available Memory (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Networks</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Name, Channel Number, Strength</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Not connected to Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC Address:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Audio Module Version:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Signal Level (RSSI, dBm):</translation>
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
        <translation>Quit while the speaker updates?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>The speaker finishes its software update by itself. Keep it powered until it has restarted. If you quit now, this program stops following the update and cannot tell you how it ended.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Keep following</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>Please select your language.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>The languages this program can show. Use the arrow keys to choose one, then press OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Shows the setup program in the selected language and continues.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>A Tavrin Air speaker connected by USB is joining a network or updating its software.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>The speaker's address: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>The speaker is on the same network as this computer.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>The speaker is not on this computer's network: the speaker's address is %1, and this computer is on %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Speakers set up in this run</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Copy list</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>joined</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>updated</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>failed</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Developer Tools</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Bramlet Proxy Timeout (seconds)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Bramlet Proxy Timeout Entered:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto Screen Selector</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Disable Dialogs</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Enable Dialogs</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>View Velto Messages</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Whole seconds from 1 to 99. Press Enter to apply; anything else is ignored.</translation>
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
        <translation>Troubleshoot</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Support</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>No software update necessary</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Your Tavrin Air system is already up to date. You can start using your system or add another speaker to the network.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>Updating your Tavrin Air system software</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>This could take up to 5 minutes. Please do not disconnect the Tavrin Air system from your computer or from power.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Software update successful</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>The Tavrin Air system was successfully updated. You can start using your system or set up another speaker.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Software update unsuccessful</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>The Tavrin Air system update was unsuccessful. You can continue using your system without updating the software, or you can try running the update again. If the problem persists, contact Halvex Product Support.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto Messages</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Save Velto Messages</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>The messages could not be saved to %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Writes the lines shown to a file, with passwords masked.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>The file is a link that belongs to another user. Choose another name.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>You must update the Setup Application software to continue. Please go to &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; to download the latest version.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Software update required</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Searching for wireless networks…</translation>
    </message>
</context>
</TS>

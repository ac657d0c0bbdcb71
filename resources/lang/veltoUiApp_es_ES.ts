<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00001</source>
        <translation>Se necesita una contraseña de administrador</translation>
    </message>
    <message>
        <source>00002</source>
        <translation>La regla de acceso al puerto serie del altavoz aún no está instalada y su instalación requiere una contraseña de administrador. Vuelva a ejecutar este programa e introduzca una contraseña de administrador cuando el sistema se la solicite, o pida ayuda a su administrador.</translation>
    </message>
    <message>
        <source>00003</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Para conectarse manualmente, introduzca a continuación la configuración de red IP.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Asignación automática de IP</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Asignación estática de IP</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>IP puerta de enlace:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Formato no válido</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Servidor proxy:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Puerto proxy:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Introduzca una dirección como 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Introduzca una máscara de subred como 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Es la dirección de la propia red</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Es la dirección de difusión de la red</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>La puerta de enlace debe estar en la misma subred</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>La puerta de enlace no puede ser la dirección del altavoz</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Introduzca un nombre de servidor o una dirección, sin http:// ni espacios</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Introduzca un puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Se enviará: asignación automática de IP (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Se enviará: IP %1, máscara %2, puerta de enlace %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Para resolver este problema, desconecte el Halvex Tavrin Air del ordenador y, a continuación, desenchufe el Tavrin Air de la corriente. Si hay una batería instalada, extráigala y vuelva a colocarla.
Después, cierre esta aplicación y vuelva a abrirla. Siga las instrucciones para configurar el altavoz. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Se ha producido un error</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Conectar a la corriente</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Para continuar, conecte el altavoz a la corriente con el adaptador de alimentación incluido.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>No se encontró ningún altavoz. Conecte el altavoz por USB o indique su puerto con --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Hay varios altavoces conectados. Elija uno con --serial o --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>El altavoz no responde. Desconéctelo, vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>No se puede abrir el puerto %1: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Valor no válido: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>No se encontró la red %1. Para una red oculta, indique --security.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>El altavoz no pudo conectarse a %1. Compruebe la contraseña.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>El software del altavoz está actualizado.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>El software del altavoz se ha actualizado.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>La actualización ha fallado. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Nunca se acepta una contraseña en la línea de comandos. Use --passphrase-file ARCHIVO o --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Esperando el siguiente altavoz… (Ctrl+C para terminar)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Buscando una actualización…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Descargando la actualización… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Instalando la actualización… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Ajustes enviados; sin esperar la conexión.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>El altavoz ya está configurado</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Ya puede desconectar el cable USB.&lt;/p&gt;
&lt;p&gt;Para usar AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Conecte su iPod touch, iPad o iPhone a la misma red Wi-Fi.&lt;/li&gt;
&lt;li&gt;Abra una app de música en su dispositivo.&lt;/li&gt;
&lt;li&gt;Coloque el control de volumen de la app de música en el tercio inferior de la escala.&lt;/li&gt;
&lt;li&gt;Toque el icono de AirPlay.&lt;/li&gt;
&lt;li&gt;Seleccione el sistema Tavrin Air en la lista de altavoces.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Haga clic aquí&lt;/a&gt; para registrar su producto.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <translation>Añadir otro altavoz</translation>
    </message>
    <message>
        <source>00046</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>El altavoz ya está configurado</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Ya puede desconectar el cable USB.&lt;/p&gt;
&lt;p&gt;Para usar AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Conecte su iPod touch, iPad o iPhone a la misma red Wi-Fi.&lt;/li&gt;
&lt;li&gt;Abra una app de música en su dispositivo.&lt;/li&gt;
&lt;li&gt;Coloque el control de volumen de la app de música en el tercio inferior de la escala.&lt;/li&gt;
&lt;li&gt;Toque el icono de AirPlay.&lt;/li&gt;
&lt;li&gt;Seleccione el sistema Tavrin Air en la lista de altavoces.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Haga clic aquí&lt;/a&gt; para registrar su producto.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>00045</source>
        <translation>Añadir otro altavoz</translation>
    </message>
    <message>
        <source>00046</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>No se puede conectar</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>No se puede conectar a la red. Es posible que la contraseña sea incorrecta. Vuelva a introducirla e inténtelo de nuevo, o pruebe con otra red.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Cierra este mensaje. La pantalla de configuración se abre de nuevo para que pueda volver a introducir la contraseña o elegir otra red.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Error al instalar la regla de acceso al puerto serie.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Se ha producido un problema al instalar la regla de acceso al puerto serie del altavoz. Póngase en contacto con el servicio de asistencia de Halvex.</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Desconecte el altavoz y vuelva a conectarlo</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>La regla de acceso al puerto serie del altavoz se ha instalado correctamente. Desconecte el altavoz, vuelva a conectarlo y, a continuación, vuelva a ejecutar este programa para continuar.</translation>
    </message>
    <message>
        <source>00013</source>
        <translation>Reconectar luego</translation>
    </message>
    <message>
        <source>00014</source>
        <translation>Reconectar ahora</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>La regla de acceso al puerto serie está instalada</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Este programa ya puede usar el altavoz. Si el altavoz está conectado y la configuración no lo encuentra, desconéctelo y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Continuar</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Introducir texto:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Texto devuelto:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>El contrato de licencia de este programa. Utilice las teclas de flecha y de página para leerlo.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Vuelve a la selección de idioma.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Acepta el contrato de licencia y continúa con la configuración.</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Instalando la regla de acceso al puerto serie del altavoz. Espere…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>La regla de acceso al puerto serie ya se está instalando.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Este equipo no tiene las herramientas para instalar la regla de acceso al puerto serie. Vuelva a instalar Tavrin Air Wi-Fi Setup desde su paquete.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Se cerró la solicitud de la contraseña de administrador, por lo que no se instaló la regla de acceso al puerto serie.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Este usuario no tiene permiso para instalar la regla de acceso al puerto serie. Consulte al administrador del equipo.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>No se pudo instalar la regla de acceso al puerto serie.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nombre del altavoz</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Escriba la contraseña de red</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Introduzca a continuación los datos de su red Wi-Fi. Si tiene más de un Tavrin Air, elija un nombre único que le ayude a identificar el sistema, como «Altavoz Halvex del salón».</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Tipo de seguridad</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Escriba el nombre de red Wi-Fi</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>No se pueden enviar estos ajustes: introduzca un nombre de red, elija su seguridad y pulse Conectar de nuevo.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Varias conexiones USB</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Se han detectado varias conexiones USB. Solo puede configurar un sistema Tavrin Air a la vez. Desconecte los demás sistemas Halvex.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Seleccione su red e introduzca a continuación la contraseña de la red. Si tiene más de un Tavrin Air, elija un nombre único que le ayude a identificar el sistema, como «Altavoz Halvex del salón».</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nombre del altavoz</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Seleccione su red Wi-Fi</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Escriba la contraseña de red</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>La contraseña debe tener al menos 8 caracteres.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>La contraseña es demasiado larga: como máximo 63 caracteres (las letras acentuadas y no latinas cuentan doble o más) o exactamente 64 dígitos hexadecimales.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Una clave WEP tiene 5 o 13 caracteres, o 10 o 26 dígitos hexadecimales (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>La contraseña contiene un salto de línea u otro carácter invisible. Vuelva a escribirla.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>No se pueden enviar estos ajustes: introduzca un nombre de red, elija su seguridad y pulse Conectar de nuevo.</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Para continuar, conecte el sistema Tavrin Air a este ordenador con el cable USB suministrado. Asegúrese de que el sistema Tavrin Air esté conectado a la corriente. Si el cable USB ya está conectado, pruebe a desconectarlo y volver a conectarlo.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>Conexión USB perdida</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>Conexión USB</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Para continuar, conecte el sistema Tavrin Air a este ordenador con el cable USB suministrado. Asegúrese de que el sistema Tavrin Air esté conectado a la corriente. Si el cable USB ya está conectado, pruebe a desconectarlo y volver a conectarlo.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>No se puede abrir el puerto serie del altavoz</translation>
    </message>
    <message>
        <source>00461</source>
        <translation>Este usuario no puede usar el puerto serie del altavoz. Desconecte el altavoz y vuelva a conectarlo. Si no se soluciona, falta la regla de acceso al puerto serie: vuelva a ejecutar este programa e introduzca una contraseña de administrador cuando el sistema la pida, o pida ayuda a su administrador.</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Otro programa está usando el puerto serie del altavoz. Cierre el programa indicado abajo; la configuración continuará sola en cuanto el puerto quede libre.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Un archivo de bloqueo sobrante bloquea el puerto serie del altavoz. Reinicie el equipo o pida a su administrador que elimine el archivo de bloqueo.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>El puerto serie del altavoz pertenece a otro usuario de este equipo. Desconecte el altavoz y vuelva a conectarlo, o pida al otro usuario que cierre la sesión.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>El altavoz está conectado, pero el equipo no ha configurado su puerto serie. Desconecte el altavoz y vuelva a conectarlo. Si no se soluciona, pida a su administrador que revise el controlador serie USB del equipo.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>El altavoz está conectado, pero otro controlador lo ha tomado. Cierre los programas que puedan usarlo y, después, desconecte el altavoz y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>No se pudo abrir el puerto serie del altavoz. Desconecte el altavoz y vuelva a conectarlo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Añadir el altavoz a la red</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Configuración Wi-Fi&lt;sup&gt;®&lt;/sup&gt; de Tavrin&lt;sup&gt;®&lt;/sup&gt; Air</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Añadir el altavoz a la red</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Conectando a la red. Esto puede tardar hasta 2 minutos. Espere…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Cancelando la conexión...</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Configuración completada</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Buscando actualización…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Descargando actualización…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Instalando actualización…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Obligatorio</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>ID de producto:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Otra...</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>00097</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>No se ha podido actualizar el sistema Tavrin Air. Compruebe la conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>No se ha podido actualizar el sistema Tavrin Air. Puede seguir usando el sistema sin actualizar el software o volver a intentar la actualización. Si el problema persiste, póngase en contacto con el servicio de asistencia de Halvex.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Bloq Mayús activo</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Información del ordenador</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>No se ha podido actualizar el sistema Tavrin Air. Compruebe la conexión USB entre el sistema Tavrin Air y el ordenador y vuelva a intentar la actualización. Si el problema persiste, póngase en contacto con el servicio de asistencia de Halvex.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Intensidad de la señal:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>OS:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Memoria total (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Memoria disponible (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Redes</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Nombre, Número de canal, Intensidad</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Sin conexión a Wi-Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>Dirección MAC:</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>Seleccione su idioma.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>Los idiomas en los que se puede mostrar este programa. Elija uno con las teclas de flecha y pulse Aceptar.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Muestra el programa de configuración en el idioma seleccionado y continúa.</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Tiempo de espera del proxy Bramlet (segundos)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Tiempo de espera del proxy Bramlet introducido:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Selector de pantallas Velto</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Desactivar diálogos</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Activar diálogos</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Ver mensajes Velto</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Segundos enteros de 1 a 99. Pulse Intro para aplicar; cualquier otro valor se ignora.</translation>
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
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Asistencia</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>No es necesario actualizar el software</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Su sistema Tavrin Air ya está actualizado. Puede empezar a usar el sistema o añadir otro altavoz a la red.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>Actualizando el software del sistema Tavrin Air</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Esto puede tardar hasta 5 minutos. No desconecte el sistema Tavrin Air del ordenador ni de la corriente.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Software actualizado correctamente</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>El sistema Tavrin Air se ha actualizado correctamente. Ya puede empezar a usar el sistema o configurar otro altavoz.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Error al actualizar el software</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>No se ha podido actualizar el sistema Tavrin Air. Puede seguir usando el sistema sin actualizar el software o volver a intentar la actualización. Si el problema persiste, póngase en contacto con el servicio de asistencia de Halvex.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Mensajes Velto</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Guardar mensajes Velto</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>No se han podido guardar los mensajes en %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Escribe en un archivo las líneas mostradas, con las contraseñas ocultas.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Debe actualizar la aplicación de configuración para continuar. Vaya a &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; para descargar la versión más reciente.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Se requiere una actualización de software</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Buscando redes inalámbricas…</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR" sourcelanguage="en">
<context>
    <name>CommandLineRun</name>
    <message>
        <source>the run was stopped</source>
        <translation>pokretanje je zaustavljeno</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>usluga je odbila pokretanje</translation>
    </message>
    <message>
        <source>a language code was refused</source>
        <translation>kôd jezika je odbijen</translation>
    </message>
</context>
<context>
    <name>ContainerFacts</name>
    <message>
        <source>Reads no container facts: FFmpeg&apos;s libraries are missing (%1).</source>
        <extracomment>%1 is the system loader&apos;s reason, as it gives it</extracomment>
        <translation>Podaci o spremniku ne čitaju se: nedostaju biblioteke FFmpeg (%1).</translation>
    </message>
    <message>
        <source>Reads no container facts: %1.</source>
        <extracomment>%1 names the module that cannot be loaded and why, in the loader&apos;s words</extracomment>
        <translation>Podaci o spremniku ne čitaju se: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRun</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failure&apos;s headline, then its cause, on one line.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 lies beside the movie</source>
        <translation>%1 već se nalazi uz film</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>pokretanje je zaustavljeno</translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <extracomment>%1 is a source&apos;s label, %2 a language&apos;s code, such as &quot;SubDB had HRV&quot;.</extracomment>
        <translation>kod %1 pronađen je %2</translation>
    </message>
    <message>
        <source>its session could not be opened: %1</source>
        <translation>sesiju nije moguće otvoriti: %1</translation>
    </message>
    <message>
        <source>it refused the session</source>
        <translation>odbila je sesiju</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>usluga je odbila pokretanje</translation>
    </message>
    <message>
        <source>the run ended</source>
        <translation>pokretanje je završilo</translation>
    </message>
    <message>
        <source>%1 was served</source>
        <translation>isporučeno: %1</translation>
    </message>
    <message>
        <source>it stopped serving earlier in the run: %1</source>
        <translation>prestala je isporučivati ranije u ovom pokretanju: %1</translation>
    </message>
    <message>
        <source>served %1 (not installed)</source>
        <extracomment>%1 is what came in place of a subtitle, such as an advertisement.</extracomment>
        <translation>isporučeno: %1 (nije spremljeno)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message numerus="yes">
        <source>%n milliseconds</source>
        <translation>
            <numerusform>%n milisekunda</numerusform>
            <numerusform>%n milisekunde</numerusform>
            <numerusform>%n milisekundi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekunde</numerusform>
            <numerusform>%n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not resolve host: %1.</source>
        <translation>Nije moguće razriješiti naziv poslužitelja: %1.</translation>
    </message>
    <message>
        <source>The connection was refused by %1.</source>
        <translation>Poslužitelj %1 odbio je vezu.</translation>
    </message>
    <message>
        <source>Could not connect to %1 within %2.</source>
        <translation>Povezivanje s %1 nije uspjelo unutar zadanog vremena (%2).</translation>
    </message>
    <message>
        <source>The server did not answer within %1.</source>
        <translation>Poslužitelj nije odgovorio unutar zadanog vremena (%1).</translation>
    </message>
    <message>
        <source>The server stopped sending its answer for %1.</source>
        <translation>Poslužitelj je prestao slati odgovor (%1 bez podataka).</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1.</source>
        <translation>Poslužitelj nije dovršio odgovor unutar zadanog vremena (%1).</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <extracomment>%2 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>Veza s %1 nije uspjela: %2.</translation>
    </message>
    <message>
        <source>The service refused the API key, the username or the password</source>
        <translation>Usluga je odbila API ključ, korisničko ime ili lozinku</translation>
    </message>
    <message>
        <source>The service refused the API key</source>
        <translation>Usluga je odbila API ključ</translation>
    </message>
    <message>
        <source>The service still refused too many requests in a row after waiting</source>
        <translation>Usluga je i nakon čekanja odbijala zahtjeve jer ih je previše zaredom</translation>
    </message>
    <message>
        <source>with the status %1</source>
        <extracomment>Follows &quot;The server answered&quot; or a refusal&apos;s meaning and &quot;(&quot;.</extracomment>
        <translation>sa statusom %1</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>status %1</translation>
    </message>
    <message>
        <source>%1, a web page in place of the service&apos;s answer</source>
        <translation>%1, web-stranica umjesto odgovora usluge</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Poslužitelj je odgovorio %1.</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <extracomment>A refusal&apos;s meaning, then what the server answered.</extracomment>
        <translation>%1 (%2).</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason, in English.</extracomment>
        <translation>Nije moguće pročitati sadržaj mape „%1”: %2</translation>
    </message>
</context>
<context>
    <name>GestdownClient</name>
    <message>
        <source>Gestdown was still refreshing after Lorvent waited %1 seconds for it in this run</source>
        <translation>Usluga Gestdown i dalje je osvježavala podatke nakon što ju je Lorvent u ovom pokretanju čekao %1 s</translation>
    </message>
    <message>
        <source>Gestdown refused too many requests</source>
        <translation>Usluga Gestdown odbila je zahtjeve jer ih je bilo previše</translation>
    </message>
    <message>
        <source>Gestdown no longer has the subtitle</source>
        <translation>Gestdown više nema taj podnaslov</translation>
    </message>
</context>
<context>
    <name>GestdownSource</name>
    <message>
        <source>TV episodes only</source>
        <translation>samo TV epizode</translation>
    </message>
    <message>
        <source>the name tells no season</source>
        <translation>iz naziva se ne vidi sezona</translation>
    </message>
    <message>
        <source>the name tells no show</source>
        <translation>iz naziva se ne vidi serija</translation>
    </message>
    <message>
        <source>the show&apos;s name has fewer than %1 characters</source>
        <translation>naziv serije ima manje od %1 znakova</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than the limit of %1 bytes</source>
        <translation>Odgovor premašuje ograničenje od %1 B</translation>
    </message>
</context>
<context>
    <name>MembershipAdvertisement</name>
    <message>
        <source>OpenSubtitles served an advertisement for its paid membership instead of subtitles; Lorvent did not install it.
opensubtitles.org now serves subtitles to paying members only. Lorvent can use opensubtitles.com instead, with a free API key.</source>
        <translation>OpenSubtitles je umjesto podnaslova isporučio oglas za plaćeno članstvo; Lorvent ga nije spremio.
opensubtitles.org sada isporučuje podnaslove samo članovima koji plaćaju. Lorvent umjesto toga može koristiti opensubtitles.com, uz besplatan API ključ.</translation>
    </message>
    <message>
        <source>an advertisement for the paid membership of OpenSubtitles instead of the subtitle</source>
        <extracomment>Follows &quot;served&quot;.</extracomment>
        <translation>oglas za plaćeno članstvo usluge OpenSubtitles umjesto podnaslova</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>it is in none of the folders where the program looks for it (%1)</source>
        <translation>nema ga ni u jednoj od mapa u kojima ga program traži (%1)</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>Modul %1 nije moguće učitati: %2</translation>
    </message>
</context>
<context>
    <name>MovieKeys</name>
    <message>
        <source>The movie file could not be read.</source>
        <translation>Datoteku filma nije moguće pročitati.</translation>
    </message>
    <message>
        <source>The movie&apos;s name tells no title to search by.</source>
        <translation>Iz naziva filma ne vidi se naslov po kojem bi se moglo pretraživati.</translation>
    </message>
</context>
<context>
    <name>MovieOutcome</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MovieReport</name>
    <message>
        <source>failed: %1</source>
        <translation>neuspjelo: %1</translation>
    </message>
    <message>
        <source>not asked (it could not be reached earlier in the run): %1</source>
        <translation>nije pretražena (ranije u ovom pokretanju bila je nedostupna): %1</translation>
    </message>
    <message>
        <source>not asked (%1)</source>
        <translation>nije pretražena (%1)</translation>
    </message>
    <message>
        <source>not answered (%1)</source>
        <translation>nije odgovorila (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>A source&apos;s label, a language&apos;s code, then what became of asking it.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>No fact of the movie&apos;s name, in &quot;agreed: nothing&quot; or &quot;differed: nothing&quot;.</extracomment>
        <translation>ništa</translation>
    </message>
    <message>
        <source>%1; agreed: %2; differed: %3</source>
        <extracomment>%1 is a release&apos;s name; %2 and %3 list facts such as &quot;source BluRay, year 1995&quot;.</extracomment>
        <translation>%1; podudara se: %2; razlikuje se: %3</translation>
    </message>
</context>
<context>
    <name>NapiprojektClient</name>
    <message>
        <source>Napiprojekt refused too many requests</source>
        <translation>Usluga Napiprojekt odbila je zahtjeve jer ih je bilo previše</translation>
    </message>
</context>
<context>
    <name>NapiprojektSource</name>
    <message>
        <source>Polish subtitles only</source>
        <extracomment>Why a service was not asked: follows &quot;not asked (&quot;.</extracomment>
        <translation>samo poljski podnaslovi</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n rezultat</numerusform>
            <numerusform>%n rezultata</numerusform>
            <numerusform>%n rezultata</numerusform>
        </translation>
    </message>
    <message>
        <source>a result that %1</source>
        <extracomment>%1 is how the result misfits, such as &quot;ends 4 min 12 s after the movie&quot;.</extracomment>
        <translation>rezultat koji %1</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>preskočeno: %1</translation>
    </message>
    <message>
        <source>converted from %1 to %2 frames a second</source>
        <translation>pretvoreno s %1 na %2 sličica u sekundi</translation>
    </message>
    <message>
        <source>its encoding could not be told: saved as it came</source>
        <translation>kodiranje nije moguće odrediti: spremljeno je u izvornom obliku</translation>
    </message>
    <message>
        <source>UTF-8 already</source>
        <translation>već je u UTF-8</translation>
    </message>
    <message>
        <source>converted to UTF-8 from %1</source>
        <translation>pretvoreno u UTF-8 iz %1</translation>
    </message>
    <message>
        <source>a forced subtitle (foreign parts only) installed too</source>
        <translation>spremljen je i prisilni podnaslov (samo dijelovi na stranom jeziku)</translation>
    </message>
    <message>
        <source>served by name: %1</source>
        <translation>isporučeno po nazivu: %1</translation>
    </message>
    <message>
        <source>served</source>
        <translation>isporučeno</translation>
    </message>
    <message>
        <source>%1 made by a machine or an AI</source>
        <translation>%1 (izradio stroj ili AI)</translation>
    </message>
    <message>
        <source>%1 of foreign parts only</source>
        <translation>%1 (samo dijelovi na stranom jeziku)</translation>
    </message>
    <message>
        <source>no subtitle</source>
        <translation>nema podnaslova</translation>
    </message>
    <message>
        <source>no subtitle (passed over %1)</source>
        <translation>nema podnaslova (preskočeno: %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
</context>
<context>
    <name>RestClient</name>
    <message>
        <source>The download link expired twice</source>
        <translation>Poveznica za preuzimanje dvaput je istekla</translation>
    </message>
    <message>
        <source>The file server could not serve the subtitle</source>
        <translation>Poslužitelj datoteka nije mogao isporučiti podnaslov</translation>
    </message>
</context>
<context>
    <name>RestErrors</name>
    <message>
        <source>The download limit is reached</source>
        <translation>Dosegnuto je ograničenje preuzimanja</translation>
    </message>
</context>
<context>
    <name>RestPacing</name>
    <message>
        <source>The service asks to wait %1 seconds before the next request, longer than Lorvent waits</source>
        <translation>Usluga traži da se prije sljedećeg zahtjeva pričeka %1 s, što je dulje nego što Lorvent čeka</translation>
    </message>
</context>
<context>
    <name>RestSource</name>
    <message>
        <source>The download limit of %1 is reached.</source>
        <translation>Dosegnuto je ograničenje preuzimanja usluge %1.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews on %2.</source>
        <translation>Dosegnuto je ograničenje preuzimanja usluge %1; obnavlja se %2.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews in %2.</source>
        <extracomment>%2 is the service&apos;s own words, in English, such as &quot;23 hours and 12 minutes&quot;.</extracomment>
        <translation>Dosegnuto je ograničenje preuzimanja usluge %1; obnavlja se za %2.</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
Usluga %2 više se ne pretražuje u ovom pokretanju.</translation>
    </message>
    <message>
        <source>No password was given for %1.</source>
        <translation>Nije navedena lozinka za uslugu %1.</translation>
    </message>
</context>
<context>
    <name>RunSources</name>
    <message>
        <source>switched off in Services</source>
        <translation>isključena u Uslugama</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>TV episodes by show, season and episode, English and more; no account or key.</source>
        <translation>Podnaslovi za TV epizode po nazivu serije, sezoni i epizodi, na engleskom i drugim jezicima; bez računa i ključa.</translation>
    </message>
    <message>
        <source>Ask &amp;Gestdown</source>
        <translation>Pretražuj &amp;Gestdown</translation>
    </message>
    <message>
        <source>Polish subtitles by the movie&apos;s own hash; no account or key.</source>
        <translation>Poljski podnaslovi po hashu datoteke filma; bez računa i ključa.</translation>
    </message>
    <message>
        <source>Ask &amp;Napiprojekt</source>
        <translation>Pretražuj &amp;Napiprojekt</translation>
    </message>
    <message>
        <source>%1 accepts the API key.
Without an account it allows %2 downloads a day from your address; for more, enter the username and password of a free account.</source>
        <extracomment>%1 is the service&apos;s name, %2 a number of downloads</extracomment>
        <translation>%1 prihvaća API ključ.
Bez računa dopušta %2 preuzimanja dnevno s vaše adrese; za više preuzimanja unesite korisničko ime i lozinku besplatnog računa.</translation>
    </message>
    <message>
        <source>%1 accepts the account %2.</source>
        <translation>%1 prihvaća račun %2.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash, and by its name over REST.</source>
        <translation>Podnaslovi po hashu filma, a putem REST i po nazivu filma.</translation>
    </message>
    <message>
        <source>OpenSubtitles &amp;protocol:</source>
        <translation>&amp;Protokol usluge OpenSubtitles:</translation>
    </message>
    <message>
        <source>XML-RPC (opensubtitles.org)</source>
        <translation>XML-RPC (opensubtitles.org)</translation>
    </message>
    <message>
        <source>REST (opensubtitles.com)</source>
        <translation>REST (opensubtitles.com)</translation>
    </message>
    <message>
        <source>&amp;API key:</source>
        <translation>&amp;API ključ:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>&amp;Korisničko ime:</translation>
    </message>
    <message>
        <source>none: the API key alone</source>
        <translation>prazno: samo API ključ</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Lozinka:</translation>
    </message>
    <message>
        <source>Make a free API key on the &lt;a&gt;API consumers page of opensubtitles.com&lt;/a&gt;;&lt;br&gt;paste it here (Ctrl+V) to use REST.</source>
        <translation>Izradite besplatan API ključ na &lt;a&gt;stranici „API consumers” na opensubtitles.com&lt;/a&gt;;&lt;br&gt;zalijepite ga ovdje (Ctrl+V) kako biste koristili REST.</translation>
    </message>
    <message>
        <source>%1 over REST needs your API key.</source>
        <translation>Za %1 putem REST potreban je vaš API ključ.</translation>
    </message>
    <message>
        <source>Enter your %1 API key to check it.</source>
        <translation>Unesite svoj API ključ za %1 kako biste ga provjerili.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash; no account or key.</source>
        <translation>Podnaslovi po hashu filma; bez računa i ključa.</translation>
    </message>
    <message>
        <source>Ask &amp;SubDB</source>
        <translation>Pretražuj &amp;SubDB</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s name, in many languages; needs a free API key.</source>
        <translation>Podnaslovi po nazivu filma, na mnogim jezicima; potreban je besplatan API ključ.</translation>
    </message>
    <message>
        <source>SubDL API ke&amp;y:</source>
        <translation>SubDL API &amp;ključ:</translation>
    </message>
    <message>
        <source>none: SubDL is not asked</source>
        <translation>prazno: SubDL se ne pretražuje</translation>
    </message>
    <message>
        <source>&lt;a&gt;Make a free SubDL API key&lt;/a&gt; (searched by name only)</source>
        <translation>&lt;a&gt;Izradite besplatan SubDL API ključ&lt;/a&gt; (pretraživanje samo po nazivu)</translation>
    </message>
    <message>
        <source>%1 accepts the API key.</source>
        <translation>%1 prihvaća API ključ.</translation>
    </message>
</context>
<context>
    <name>SourceFailure</name>
    <message>
        <source>Cannot login to %1!</source>
        <translation>Prijava na uslugu %1 nije uspjela!</translation>
    </message>
    <message>
        <source>Cannot save a subtitle from %1!</source>
        <translation>Nije moguće spremiti podnaslov s usluge %1!</translation>
    </message>
    <message>
        <source>Error getting response from %1!</source>
        <translation>Greška pri primanju odgovora od usluge %1!</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>A failure&apos;s headline, then its cause on the next line.</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
Usluga %2 više se ne pretražuje u ovom pokretanju.</translation>
    </message>
</context>
<context>
    <name>SubDLClient</name>
    <message>
        <source>SubDL refused too many requests</source>
        <translation>Usluga SubDL odbila je zahtjeve jer ih je bilo previše</translation>
    </message>
</context>
<context>
    <name>SubtitlesInside</name>
    <message>
        <source>%1 text track %2 lies inside the movie</source>
        <extracomment>%1 is a language&apos;s English name, such as &quot;English&quot;, %2 the track&apos;s number.</extracomment>
        <translation>tekstualni zapis %2 (%1) nalazi se u filmu</translation>
    </message>
</context>
<context>
    <name>Waits</name>
    <message>
        <source>nothing found on %1; asked again after %2</source>
        <extracomment>Both are a date and a time, such as 2026-12-14 21:05.</extracomment>
        <translation>ništa nije pronađeno (%1); ponovno pretraživanje nakon %2</translation>
    </message>
</context>
<context>
    <name>XmlRpcSource</name>
    <message>
        <source>The service answered with the status &quot;%1&quot;.</source>
        <translation>Usluga je odgovorila statusom „%1”.</translation>
    </message>
</context>
<context>
    <name>lorvent::DownloadsLeft</name>
    <message numerus="yes">
        <source>%n of %1 downloads left</source>
        <translation>
            <numerusform>još %n od %1 preuzimanja</numerusform>
            <numerusform>još %n od %1 preuzimanja</numerusform>
            <numerusform>još %n od %1 preuzimanja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n download left</source>
        <translation>
            <numerusform>još %n preuzimanje</numerusform>
            <numerusform>još %n preuzimanja</numerusform>
            <numerusform>još %n preuzimanja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n downloads left</source>
        <translation>
            <numerusform>još %n preuzimanje</numerusform>
            <numerusform>još %n preuzimanja</numerusform>
            <numerusform>još %n preuzimanja</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, renewed on %2</source>
        <extracomment>%1 is how many downloads are left, %2 the day and hour they are renewed.</extracomment>
        <translation>%1, obnavlja se %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of the service, %2 the downloads it has left.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::MovieListModel</name>
    <message>
        <source>Movie file(s)</source>
        <extracomment>The column headers: the movies, and the subtitles found for each.</extracomment>
        <translation>Datoteke filmova</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Pronađeno</translation>
    </message>
</context>
<context>
    <name>lorvent::QtPrompts</name>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceSection</name>
    <message>
        <source>A password is stored in the system keyring.</source>
        <translation>Lozinka je spremljena u skup ključeva sustava.</translation>
    </message>
    <message>
        <source>A password is kept for this session only, until Lorvent ends.</source>
        <translation>Lozinka se čuva samo za ovu sesiju, dok se Lorvent ne zatvori.</translation>
    </message>
    <message>
        <source>The password in the system keyring was refused by %1; it is asked for at the next login.</source>
        <extracomment>%1 is the name of the service.</extracomment>
        <translation>Usluga %1 odbila je lozinku iz skupa ključeva sustava; zatražit će se pri sljedećoj prijavi.</translation>
    </message>
    <message>
        <source>No password is stored.</source>
        <translation>Lozinka nije spremljena.</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>Provjeri %1</translation>
    </message>
    <message>
        <source>&amp;Forget password</source>
        <translation>&amp;Zaboravi lozinku</translation>
    </message>
    <message>
        <source>kept in the system keyring</source>
        <translation>čuva se u skupu ključeva sustava</translation>
    </message>
    <message>
        <source>kept until Lorvent ends: no keyring runs</source>
        <translation>čuva se dok se Lorvent ne zatvori: skup ključeva nije pokrenut</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceState</name>
    <message>
        <source>needs a key</source>
        <translation>potreban je ključ</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A source switched off.</extracomment>
        <translation>isključena</translation>
    </message>
    <message>
        <source>refused the key on %1</source>
        <extracomment>%1 is a day such as &quot;18 Dec&quot;.</extracomment>
        <translation>odbila je ključ %1</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>spremna</translation>
    </message>
</context>
<context>
    <name>lorvent::SourcesGoneOffer</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Asks them from now on: they need no key or account</source>
        <translation>Odsad će se pretraživati i one: ne trebaju ključ ni račun</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer: out of reach or gone.</source>
        <translation>
            <numerusform>%1 nije odgovorila: nedostupna je ili više ne postoji.</numerusform>
            <numerusform>%1 nisu odgovorile: nedostupne su ili više ne postoje.</numerusform>
            <numerusform>%1 nisu odgovorile: nedostupne su ili više ne postoje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch on %1</source>
        <translation>Uključi %1</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>Ključ za %1</translation>
    </message>
</context>
<context>
    <name>lorvent::SubtitleFilesBox</name>
    <message>
        <source>Subtitle files</source>
        <translation>Datoteke podnaslova</translation>
    </message>
    <message>
        <source>Put the &amp;language in subtitle names</source>
        <translation>Dodaj &amp;jezik u nazive podnaslova</translation>
    </message>
    <message>
        <source>Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a subtitle per language, and forced subtitles (foreign parts only) are kept as Heat.en.forced.srt.</source>
        <translation>Heat.en.srt umjesto Heat.srt, koji čita svaki medijski reproduktor: film zadržava po jedan podnaslov za svaki jezik, a prisilni podnaslovi (samo dijelovi na stranom jeziku) spremaju se kao Heat.en.forced.srt.</translation>
    </message>
    <message>
        <source>Save subtitles as UTF-&amp;8</source>
        <translation>Spremi podnaslove kao UTF-&amp;8</translation>
    </message>
    <message>
        <source>Converts subtitles written in an older code page, such as Windows-1250, so that every player shows their letters.</source>
        <translation>Pretvara podnaslove zapisane u starijoj kodnoj stranici, poput Windows-1250, kako bi ih svaki reproduktor prikazao s ispravnim slovima.</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Subtitles for the hearing impaired: taken or not, preferred, or avoided.</extracomment>
        <translation>svejedno</translation>
    </message>
    <message>
        <source>prefer</source>
        <translation>daj prednost</translation>
    </message>
    <message>
        <source>avoid</source>
        <translation>izbjegavaj</translation>
    </message>
    <message>
        <source>Allow subtitles made by a &amp;machine or an AI</source>
        <translation>Dopusti podnaslove koje je izradio &amp;stroj ili AI</translation>
    </message>
    <message>
        <source>Subtitles that the service says were translated by a machine or an AI are passed over unless this is checked.</source>
        <translation>Podnaslovi za koje usluga navodi da ih je preveo stroj ili AI preskaču se ako ova opcija nije označena.</translation>
    </message>
    <message>
        <source>Pass over subtitles that do not &amp;fit the movie</source>
        <translation>Preskoči podnaslove koji ne &amp;odgovaraju filmu</translation>
    </message>
    <message>
        <source>A subtitle found by name, not by the movie&apos;s hash, is not installed when it ends more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: the next result is tried.</source>
        <translation>Podnaslov pronađen po nazivu, a ne po hashu filma, ne sprema se ako završava više od minute (ili 2 % trajanja filma) nakon kraja filma ili prije 60 % filma: tada se pokušava sa sljedećim rezultatom.</translation>
    </message>
    <message>
        <source>Convert subtitles to the movie&apos;s frame &amp;rate</source>
        <translation>Prilagodi podnaslove &amp;broju sličica u sekundi filma</translation>
    </message>
    <message>
        <source>A subtitle found by name that is timed for another frame rate than the movie&apos;s is converted by the service that can (OpenSubtitles over REST), and passed over at the others.</source>
        <translation>Podnaslov pronađen po nazivu koji je usklađen s drugačijim brojem sličica u sekundi od filma pretvara usluga koja to može (OpenSubtitles putem REST), a kod ostalih se preskače.</translation>
    </message>
    <message>
        <source>Subtitles for the &amp;hearing impaired:</source>
        <translation>&amp;Podnaslovi za osobe oštećena sluha:</translation>
    </message>
</context>
<context>
    <name>lorvent::TFLanguages</name>
    <message>
        <source>Lorvent - language</source>
        <translation>Lorvent - jezik</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Primarni:</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Sekundarni:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>Language codes</source>
        <translation>Kôdovi jezika</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Kôdovi jezika moraju imati 3 znaka!</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Odabir jezika</translation>
    </message>
    <message>
        <source>Primary and secondary language should be different!</source>
        <translation>Primarni i sekundarni jezik moraju se razlikovati!</translation>
    </message>
    <message>
        <source>The language settings could not be saved.
%1</source>
        <translation>Postavke jezika nije moguće spremiti.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFMain</name>
    <message>
        <source>%1

Open the Services dialog?</source>
        <translation>%1

Otvoriti dijalog Usluge?</translation>
    </message>
    <message>
        <source>Add movies</source>
        <translation>Dodaj filmove</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Dodaj datoteku</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj mapu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Obriši sve</translation>
    </message>
    <message>
        <source>Get all subtitles for this language(s)</source>
        <translation>Preuzmi sve podnaslove za odabrane jezike</translation>
    </message>
    <message>
        <source>Download Subtitles</source>
        <translation>Preuzmi podnaslove</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Usluge</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Tip: Use drag &amp; drop to add movie files and folders</source>
        <translation>Savjet: datoteke i mape s filmovima dodajte metodom povuci &amp; ispusti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zaustavi</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kôd jezika</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Kôdovi jezika moraju imati 3 znaka!</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no file on disk has the name that the file dialog gave. The dialog cannot give back a name in another encoding than the system&apos;s; add the folder that holds the file instead</source>
        <translation>Nije moguće dodati „%1”: na disku nema datoteke s nazivom koji je vratio dijalog za odabir datoteka. Dijalog ne može vratiti naziv u kodiranju drukčijem od sustavskog; umjesto toga dodajte mapu u kojoj se datoteka nalazi</translation>
    </message>
    <message>
        <source>Choose a movie folder</source>
        <translation>Odaberite mapu s filmovima</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no folder on disk has the name that the folder dialog gave</source>
        <translation>Nije moguće dodati „%1”: na disku nema mape s nazivom koji je vratio dijalog za odabir mapa</translation>
    </message>
    <message>
        <source>Are you sure you want to stop?</source>
        <translation>Jeste li sigurni da želite zaustaviti?</translation>
    </message>
    <message>
        <source>Download subtitles from:</source>
        <translation>Preuzmi podnaslove s:</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Inačica: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licenca: %1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFServices</name>
    <message>
        <source>Lorvent - services</source>
        <translation>Lorvent - usluge</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Pokretanje</translation>
    </message>
    <message>
        <source>Also search by &amp;name when the hash finds nothing</source>
        <translation>Traži i po &amp;nazivu kad hash ništa ne pronađe</translation>
    </message>
    <message>
        <source>S&amp;kip movies that already have subtitles</source>
        <translation>&amp;Preskoči filmove koji već imaju podnaslove</translation>
    </message>
    <message>
        <source>Wait before asking a&amp;gain about movies that found nothing</source>
        <translation>Pričekaj prije p&amp;onovnog traženja filmova za koje ništa nije pronađeno</translation>
    </message>
    <message>
        <source>A service that found nothing for a movie is asked about it again 1 day later, then after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily limits.</source>
        <translation>Usluga koja za neki film nije ništa pronašla ponovno se pretražuje za njega nakon 1 dana, zatim nakon 2, 4, 8, 16 i 32 dana te nakon toga svaka 32 dana, čime se štede njezina dnevna ograničenja preuzimanja.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept only until Lorvent ends.</source>
        <translation>Skup ključeva nije dostupan: lozinka se čuva samo dok se Lorvent ne zatvori.</translation>
    </message>
    <message>
        <source>The service settings could not be saved.
%1</source>
        <translation>Postavke usluga nije moguće spremiti.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineOptions</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>nepoznat jezik &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown source &apos;%1&apos;</source>
        <translation>nepoznata usluga &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--hearing-impaired takes either, prefer or avoid, not &apos;%1&apos;</source>
        <translation>--hearing-impaired prihvaća either, prefer ili avoid, a ne &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--age takes a duration such as 36h, 2w or 1w2d, not &apos;%1&apos;</source>
        <translation>--age prihvaća trajanje poput 36h, 2w ili 1w2d, a ne &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcija &apos;%1&apos; zahtijeva vrijednost</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nepoznata opcija &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--quiet and --verbose cannot go together</source>
        <translation>--quiet i --verbose ne mogu se koristiti zajedno</translation>
    </message>
    <message>
        <source>Usage: lorvent-cli [OPTION]... PATH...
  or:  lorvent-cli [OPTION]...   (paths from a media manager&apos;s environment)
Fetch subtitles for movie files, and for the movies in folders and below them.

  -l, --language CODE         a wanted language; repeat it in order of preference
                                (ENG, hr, deu, pt-BR, ...; default: languages.ini)
  -s, --source NAME           ask only this source; repeatable
                                (%1)
  -a, --all                   install every subtitle found for a language
      --language-in-names     name files Movie.en.srt and fetch every language
      --no-language-in-names  name files Movie.srt
      --utf8, --no-utf8       save subtitles as UTF-8, or as they came
      --hearing-impaired either|prefer|avoid
                              how subtitles for the hearing impaired are chosen
      --allow-machine-translated  allow subtitles made by a machine or an AI
      --no-by-name            never search by the movie&apos;s name
      --fit, --no-fit         pass over subtitles found by name that end well
                                after the movie or before most of it, or do not
      --convert-frame-rate, --no-convert-frame-rate
                              convert subtitles found by name to the movie&apos;s
                                frame rate where the source can, else pass them
                                over; or take them as they come
      --force                 ask also for movies that have subtitles already
                                beside them or inside them
      --age DURATION          only movies changed within DURATION (36h, 2w, 1w2d)
      --dry-run               search only: download and write nothing
      --json                  write the results as JSON Lines
  -q, --quiet                 print nothing but errors
  -v, --verbose               print what each source said, on standard error
      --config DIR            read services.ini and languages.ini from DIR
      --ignore-history        ask again now about movies that found nothing lately
      --forget PATH...        remove what the history holds about these movies
      --help                  show this help and exit
      --version               show the version and exit

Options not given take their values from the settings the window saves.
Exit status: 0 every movie has a subtitle, 1 some movie has none, 2 usage error,
3 a source refused the run, 4 the configuration cannot be read or the HTTP
module cannot be loaded, 128+N stopped by signal N.

Without PATH, the paths come from radarr_moviefile_path, sonarr_episodefile_paths
or sonarr_episodefile_path; radarr_eventtype=Test or sonarr_eventtype=Test checks
the settings of the enabled sources.
See lorvent-cli(1) for more.
</source>
        <extracomment>The options&apos; names, the values they take (either, prefer, avoid), the file names and the media manager&apos;s variables stay as they are. %1 is the list of the sources&apos; names.</extracomment>
        <translation>Uporaba: lorvent-cli [OPCIJA]... PATH...
  ili:   lorvent-cli [OPCIJA]...   (putanje iz okruženja upravitelja medija)
Preuzima podnaslove za datoteke filmova i za filmove u mapama i podmapama.

  -l, --language CODE         željeni jezik; ponovljivo, redom prema prednosti
                                (ENG, hr, deu, pt-BR, ...; zadano: languages.ini)
  -s, --source NAME           pretraži samo ovu uslugu; može se ponoviti
                                (%1)
  -a, --all                   spremi svaki pronađeni podnaslov za jezik
      --language-in-names     nazovi datoteke Movie.en.srt i preuzmi sve jezike
      --no-language-in-names  nazovi datoteke Movie.srt
      --utf8, --no-utf8       spremi podnaslove kao UTF-8 ili u izvornom obliku
      --hearing-impaired either|prefer|avoid
                              kako se biraju podnaslovi za osobe oštećena sluha
      --allow-machine-translated  dopusti podnaslove koje je izradio stroj ili AI
      --no-by-name            nikad ne traži po nazivu filma
      --fit, --no-fit         preskoči podnaslove po nazivu koji završe znatno
                                nakon filma ili prije većeg dijela filma, ili ne
      --convert-frame-rate, --no-convert-frame-rate
                              prilagodi podnaslove pronađene po nazivu broju
                                sličica u sekundi filma ako usluga to može,
                                inače ih preskoči; odnosno uzmi ih kakvi jesu
      --force                 traži i za filmove koji već imaju podnaslove
                                uz sebe ili u sebi
      --age DURATION          samo filmovi izmijenjeni u DURATION (36h, 2w, 1w2d)
      --dry-run               samo traži: ništa ne preuzimaj i ne zapisuj
      --json                  zapiši rezultate kao JSON Lines
  -q, --quiet                 ispisuj samo greške
  -v, --verbose               ispiši odgovore usluga na standardni izlaz grešaka
      --config DIR            čitaj services.ini i languages.ini iz DIR
      --ignore-history        odmah ponovno traži filmove bez nedavnih rezultata
      --forget PATH...        ukloni iz povijesti podatke o ovim filmovima
      --help                  prikaži ovu pomoć i izađi
      --version               prikaži inačicu i izađi

Opcije koje nisu navedene preuzimaju vrijednosti iz postavki koje sprema prozor.
Izlazni status: 0 svaki film ima podnaslov, 1 neki film nema podnaslov,
2 greška u uporabi, 3 usluga je odbila pokretanje, 4 konfiguraciju nije moguće
pročitati ili HTTP modul nije moguće učitati, 128+N zaustavljeno signalom N.

Bez PATH putanje se uzimaju iz radarr_moviefile_path, sonarr_episodefile_paths
ili sonarr_episodefile_path; radarr_eventtype=Test ili sonarr_eventtype=Test
provjerava postavke uključenih usluga.
Više u lorvent-cli(1).
</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineProgram</name>
    <message>
        <source>Try &apos;lorvent-cli --help&apos; for more information.</source>
        <translation>Za više informacija pokrenite &apos;lorvent-cli --help&apos;.</translation>
    </message>
    <message>
        <source>%1 needs the password of the account %2, and none was given: keep it in the keyring (the Services dialog), or set the environment variable %3, or run on a terminal to be asked for it</source>
        <extracomment>%1 is the name of the service, %2 the account, %3 the environment variable.</extracomment>
        <translation>Usluga %1 treba lozinku računa %2, a nije navedena: spremite je u skup ključeva (dijalog Usluge), postavite varijablu okruženja %3 ili pokrenite program u terminalu kako bi je zatražio</translation>
    </message>
    <message>
        <source>cannot access &apos;%1&apos;: %2</source>
        <extracomment>%1 is the path, %2 why it cannot be reached.</extracomment>
        <translation>nije moguće pristupiti &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--forget needs the PATH of a movie or a folder</source>
        <translation>--forget zahtijeva PATH filma ili mape</translation>
    </message>
    <message>
        <source>there is no place for the history (no HOME)</source>
        <translation>nema mjesta za povijest (HOME nije postavljen)</translation>
    </message>
    <message>
        <source>no PATH given, and no media manager&apos;s path in the environment</source>
        <translation>PATH nije naveden, a u okruženju nema putanje upravitelja medija</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineRun</name>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Kôdovi jezika moraju imati 3 znaka!</translation>
    </message>
    <message>
        <source>%1 is not asked again in this run: %2</source>
        <extracomment>%1 is the name of the service, %2 why it stopped.</extracomment>
        <translation>Usluga %1 više se ne pretražuje u ovom pokretanju: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineSettings</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nije moguće pročitati %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is no ini file</source>
        <translation>nije moguće pročitati %1: to nije ini datoteka</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: %2</source>
        <translation>nije moguće pročitati mapu konfiguracije %1: %2</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: it is no folder</source>
        <translation>nije moguće pročitati mapu konfiguracije %1: to nije mapa</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::ResultOutput</name>
    <message numerus="yes">
        <source>%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <extracomment>%n movies in all, then how many of them had each outcome.</extracomment>
        <translation>
            <numerusform>%n film: pronađeno %1, bez podnaslova %2, preskočeno %3, neuspjelo %4, nije pretraženo %5</numerusform>
            <numerusform>%n filma: pronađeno %1, bez podnaslova %2, preskočeno %3, neuspjelo %4, nije pretraženo %5</numerusform>
            <numerusform>%n filmova: pronađeno %1, bez podnaslova %2, preskočeno %3, neuspjelo %4, nije pretraženo %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <translation>
            <numerusform>%n film: pronađeno %1, bez podnaslova %2, preskočeno %3, neuspjelo %4, nije pretraženo %5</numerusform>
            <numerusform>%n filma: pronađeno %1, bez podnaslova %2, preskočeno %3, neuspjelo %4, nije pretraženo %5</numerusform>
            <numerusform>%n filmova: pronađeno %1, bez podnaslova %2, preskočeno %3, neuspjelo %4, nije pretraženo %5</numerusform>
        </translation>
    </message>
</context>
</TS>

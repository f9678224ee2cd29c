// Launches a plug-in and talks to it the way a Terraform host does: Go's
// os/exec, the handshake line on standard output, Go's crypto/tls with the
// AutoMTLS client identity and grpc-go over the unix socket, as go-plugin's
// client does. The bench drives our provider, the bare go-plugin server and
// the floor (bench/floor.c) through this one client, so that their figures
// differ by the servers alone.
//
//	hostclient [--calls N] [--method /pkg.Svc/Method] [--request-hex HEX]
//	           --cert CLIENT_CERT_PEM --key CLIENT_KEY_PEM [--floor] [--schema] BINARY
//
// It prints, as key=value pairs: exec_to_handshake_us, exec_to_first_reply_us
// (spawn to the first answer: the server's start, the TLS handshake and the
// first call), first_call_us, the median of the calls after the first,
// launch_cpu_us (the process's CPU over its whole life, from its exit status)
// and launch_peak_kb, the launched program's own peak resident memory (its
// VmHWM just before it is told to stop: the rusage of a child started through
// vfork, as Go starts children, carries its parent's high-water mark). With
// --schema the first reply is read as a GetProviderSchema.Response and the
// number of its resource and data source schemas printed. With --floor the
// plug-in speaks no gRPC: one mutual TLS handshake and one message.
package main

import (
	"bufio"
	"context"
	"crypto/tls"
	"crypto/x509"
	"encoding/base64"
	"encoding/hex"
	"flag"
	"fmt"
	"io"
	"net"
	"os"
	"os/exec"
	"sort"
	"strconv"
	"strings"
	"syscall"
	"time"

	"google.golang.org/grpc"
	"google.golang.org/grpc/credentials"
)

// Requests and replies as the bytes on the wire: no generated code, no
// decoding in the timed path.
type rawCodec struct{}

func (rawCodec) Marshal(v interface{}) ([]byte, error) { return *(v.(*[]byte)), nil }
func (rawCodec) Unmarshal(data []byte, v interface{}) error {
	*(v.(*[]byte)) = append([]byte(nil), data...)
	return nil
}
func (rawCodec) Name() string { return "raw" }

func die(format string, args ...interface{}) {
	fmt.Fprintf(os.Stderr, "hostclient: "+format+"\n", args...)
	os.Exit(1)
}

func micros(d time.Duration) int64 { return d.Microseconds() }

// The launched program's own peak resident memory, in KiB.
func peakKB(pid int) int64 {
	data, err := os.ReadFile(fmt.Sprintf("/proc/%d/status", pid))
	if err != nil {
		return -1
	}
	for _, line := range strings.Split(string(data), "\n") {
		if strings.HasPrefix(line, "VmHWM:") {
			n, _ := strconv.ParseInt(strings.Fields(line)[1], 10, 64)
			return n
		}
	}
	return -1
}

// The number of entries of the top-level fields 2 (resource_schemas) and 3
// (data_source_schemas) of a GetProviderSchema.Response; field 5 is the single
// provider_meta schema, no map entry.
func countSchemas(b []byte) (resources, dataSources int) {
	for len(b) > 0 {
		key, n := uvarint(b)
		if n <= 0 {
			return -1, -1
		}
		b = b[n:]
		switch key & 7 {
		case 0:
			_, n = uvarint(b)
		case 1:
			n = 8
		case 5:
			n = 4
		case 2:
			l, m := uvarint(b)
			if m <= 0 || uint64(len(b)-m) < l {
				return -1, -1
			}
			n = m + int(l)
			switch key >> 3 {
			case 2:
				resources++
			case 3:
				dataSources++
			}
		default:
			return -1, -1
		}
		if n <= 0 || n > len(b) {
			return -1, -1
		}
		b = b[n:]
	}
	return resources, dataSources
}

func uvarint(b []byte) (uint64, int) {
	var x uint64
	for i := 0; i < len(b) && i < 10; i++ {
		x |= uint64(b[i]&0x7f) << (7 * uint(i))
		if b[i] < 0x80 {
			return x, i + 1
		}
	}
	return 0, 0
}

func main() {
	calls := flag.Int("calls", 1, "calls of the method on one connection")
	method := flag.String("method", "/grpc.health.v1.Health/Check", "the unary method to call")
	requestHex := flag.String("request-hex", "0a06706c7567696e", "the request's bytes, in hex")
	certFile := flag.String("cert", "", "the client certificate (PEM)")
	keyFile := flag.String("key", "", "the client key (PEM)")
	floor := flag.Bool("floor", false, "the plug-in is bench/floor.c")
	schema := flag.Bool("schema", false, "count the schemas in the first reply")
	flag.Parse()
	if flag.NArg() != 1 || *calls < 1 || *certFile == "" || *keyFile == "" {
		die("usage: hostclient [options] --cert PEM --key PEM BINARY")
	}
	request, err := hex.DecodeString(*requestHex)
	if err != nil {
		die("bad --request-hex: %v", err)
	}
	// Ready before the launch, as the host's identity is.
	identity, err := tls.LoadX509KeyPair(*certFile, *keyFile)
	if err != nil {
		die("client identity: %v", err)
	}

	cmd := exec.Command(flag.Arg(0))
	cmd.Stderr = nil // /dev/null
	stdout, err := cmd.StdoutPipe()
	if err != nil {
		die("%v", err)
	}
	spawned := time.Now()
	if err := cmd.Start(); err != nil {
		die("cannot start %s: %v", flag.Arg(0), err)
	}
	kill := func() { cmd.Process.Kill(); cmd.Wait() }
	lines := make(chan string, 1)
	go func() {
		line, _ := bufio.NewReader(stdout).ReadString('\n')
		lines <- line
		io.Copy(io.Discard, stdout)
	}()
	var line string
	select {
	case line = <-lines:
	case <-time.After(10 * time.Second):
		kill()
		die("no handshake line within 10 s")
	}
	handshake := time.Now()
	f := strings.Split(strings.TrimSpace(line), "|")
	if len(f) < 6 || f[0] != "1" || f[1] != "5" || f[2] != "unix" || f[4] != "grpc" || len(f[5]) < 50 {
		kill()
		die("unexpected handshake line (AutoMTLS over a unix socket expected): %.200q", line)
	}
	der, err := base64.RawStdEncoding.DecodeString(f[5])
	server, err2 := x509.ParseCertificate(der)
	if err != nil || err2 != nil {
		kill()
		die("the handshake line's certificate does not parse")
	}
	roots := x509.NewCertPool()
	roots.AddCert(server)
	config := &tls.Config{Certificates: []tls.Certificate{identity}, RootCAs: roots, ServerName: "localhost",
		MinVersion: tls.VersionTLS12}

	var firstCall time.Duration
	var answered time.Time
	var rest []time.Duration
	var first []byte
	var stop func()
	if *floor {
		t0 := time.Now()
		conn, err := tls.Dial("unix", f[3], config)
		if err != nil {
			kill()
			die("TLS with the floor: %v", err)
		}
		buf := make([]byte, 4)
		if _, err := conn.Write([]byte("ping")); err != nil {
			kill()
			die("%v", err)
		}
		if _, err := io.ReadFull(conn, buf); err != nil {
			kill()
			die("no answer from the floor: %v", err)
		}
		answered = time.Now()
		firstCall = answered.Sub(t0)
		stop = func() { conn.Close() }
	} else {
		// As go-plugin's client dials.
		t0 := time.Now()
		ctx, cancel := context.WithTimeout(context.Background(), 10*time.Second)
		conn, err := grpc.DialContext(ctx, f[3],
			grpc.WithContextDialer(func(ctx context.Context, addr string) (net.Conn, error) {
				var d net.Dialer
				return d.DialContext(ctx, "unix", addr)
			}),
			grpc.FailOnNonTempDialError(true), grpc.WithBlock(),
			grpc.WithTransportCredentials(credentials.NewTLS(config)),
			grpc.WithDefaultCallOptions(grpc.MaxCallRecvMsgSize(1<<30), grpc.MaxCallSendMsgSize(1<<30),
				grpc.ForceCodec(rawCodec{})))
		cancel()
		if err != nil {
			kill()
			die("cannot connect: %v", err)
		}
		call := func() time.Duration {
			var reply []byte
			t := time.Now()
			if err := conn.Invoke(context.Background(), *method, &request, &reply); err != nil {
				kill()
				die("%s: %v", *method, err)
			}
			if first == nil {
				first = reply
			}
			return time.Since(t)
		}
		call()
		answered = time.Now()
		firstCall = answered.Sub(t0)
		for i := 1; i < *calls; i++ {
			rest = append(rest, call())
		}
		stop = func() {
			var none, ignored []byte
			conn.Invoke(context.Background(), "/plugin.GRPCController/Shutdown", &none, &ignored)
			conn.Close()
		}
	}
	peak := peakKB(cmd.Process.Pid)
	stop()
	done := make(chan error, 1)
	go func() { done <- cmd.Wait() }()
	select {
	case <-done:
	case <-time.After(3 * time.Second):
		kill()
		die("the plug-in did not stop within 3 s of being told to")
	}
	ru := cmd.ProcessState.SysUsage().(*syscall.Rusage)
	cpu := ru.Utime.Sec*1e6 + ru.Utime.Usec + ru.Stime.Sec*1e6 + ru.Stime.Usec

	fmt.Printf("exec_to_handshake_us=%d exec_to_first_reply_us=%d first_call_us=%d launch_cpu_us=%d launch_peak_kb=%d\n",
		micros(handshake.Sub(spawned)), micros(answered.Sub(spawned)), micros(firstCall), cpu, peak)
	if len(rest) > 0 {
		sort.Slice(rest, func(i, j int) bool { return rest[i] < rest[j] })
		fmt.Printf("calls=%d median_us=%d min_us=%d max_us=%d\n", len(rest), micros(rest[len(rest)/2]),
			micros(rest[0]), micros(rest[len(rest)-1]))
	}
	if *schema && first != nil {
		r, d := countSchemas(first)
		fmt.Printf("resource_schemas=%d data_source_schemas=%d reply_bytes=%d\n", r, d, len(first))
	}
}

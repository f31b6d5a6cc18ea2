import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export interface TestTls {
  /**
   * PEM file of the test CA followed by the stand-ins' certificate it signed, to hand to a client that
   * must trust the stand-ins: the host's HTTP client trusts the CA, its web view that certificate.
   */
  caFile: string;
  ca: string;
  key: string;
  cert: string;
}

let made: TestTls | undefined;

function openssl(args: string[], cwd: string): void {
  execFileSync('openssl', args, { cwd, stdio: 'pipe' });
}

/**
 * A throw-away CA and a certificate for 127.0.0.1 and localhost signed by it, made once per test
 * process, so loopback servers speak real TLS that a client trusts only when told to.
 */
export function testTls(): TestTls {
  if (made) return made;
  const dir = mkdtempSync(join(tmpdir(), 'snl-tls-'));
  openssl(
    [
      'req',
      '-x509',
      '-newkey',
      'rsa:2048',
      '-nodes',
      '-days',
      '2',
      '-subj',
      '/CN=Sinelaya Test CA',
      '-keyout',
      'ca.key',
      '-out',
      'ca.pem',
      '-addext',
      'basicConstraints=critical,CA:TRUE',
      '-addext',
      'keyUsage=critical,keyCertSign,cRLSign',
    ],
    dir,
  );
  openssl(
    ['req', '-newkey', 'rsa:2048', '-nodes', '-subj', '/CN=localhost', '-keyout', 'server.key', '-out', 'server.csr'],
    dir,
  );
  // Also Filedon's and Kitsu's real names: the shipped interface knows them by those, and a test
  // build's HTTP client takes every name to loopback.
  writeFileSync(
    join(dir, 'server.ext'),
    'subjectAltName=IP:127.0.0.1,DNS:localhost,DNS:filedon.co,DNS:kitsu.io\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n',
  );
  openssl(
    [
      'x509',
      '-req',
      '-in',
      'server.csr',
      '-CA',
      'ca.pem',
      '-CAkey',
      'ca.key',
      '-CAcreateserial',
      '-days',
      '2',
      '-extfile',
      'server.ext',
      '-out',
      'server.pem',
    ],
    dir,
  );
  writeFileSync(
    join(dir, 'trust.pem'),
    readFileSync(join(dir, 'ca.pem'), 'utf8') + readFileSync(join(dir, 'server.pem'), 'utf8'),
  );
  made = {
    caFile: join(dir, 'trust.pem'),
    ca: readFileSync(join(dir, 'ca.pem'), 'utf8'),
    key: readFileSync(join(dir, 'server.key'), 'utf8'),
    cert: readFileSync(join(dir, 'server.pem'), 'utf8'),
  };
  return made;
}

import { QueryClientProvider, type QueryClient } from '@tanstack/react-query';
import { BrowserRouter } from 'react-router-dom';
import { AppRoutes } from './AppRoutes';
import { ErrorBoundary } from './ErrorBoundary';
import type { ShellSlots } from './Shell';

export function App({ queryClient, slots = {} }: { queryClient: QueryClient; slots?: ShellSlots }) {
  return (
    <QueryClientProvider client={queryClient}>
      <BrowserRouter>
        <ErrorBoundary>
          <AppRoutes slots={slots} />
        </ErrorBoundary>
      </BrowserRouter>
    </QueryClientProvider>
  );
}
